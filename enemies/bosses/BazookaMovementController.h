#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/run/RunContext.h"

#include <memory>

namespace vexium {

class BazookaAttackControl;
struct EnemyConfig;
class EnemyDamageable;
struct BazookaStatsSo;

// The Bazooka's walk: straight at the hero at its stats' speed, facing the hero, while it is alive
// and no attack runs. At its death its body stops and leaves the physics until its next life.
class BazookaMovementController : public engine::Component {
public:
    // Template set-up. The art may be absent.
    void SetParts(engine::Rigidbody2D& rb, EnemyDamageable& enemyDamageable,
                  engine::GameObject& pathToTargetObject, engine::SpriteRenderer* art) {
        rb_ = rb;
        enemyDamageable_ = enemyDamageable;
        pathToTargetObject_ = pathToTargetObject;
        art_ = art;
    }

    // The first call keeps both.
    void InitializeBazookaMovement(std::shared_ptr<const BazookaStatsSo> bazookaStats,
                                   BazookaAttackControl& bazookaAttackControl);
    // The body in the physics, at rest; nothing before the initialisation.
    void ToInitialState();

    engine::Vector2 Movement() const { return movement_; }

    // The run in progress, whose hero it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void OnDied(std::shared_ptr<const EnemyConfig> enemyConfig);

    engine::Ref<engine::Rigidbody2D> rb_;
    engine::Ref<EnemyDamageable> enemyDamageable_;
    engine::Ref<engine::GameObject> pathToTargetObject_;
    engine::Ref<engine::SpriteRenderer> art_;
    engine::Vector2 movement_;
    std::shared_ptr<const BazookaStatsSo> bazookaStats_;
    engine::Ref<BazookaAttackControl> bazookaAttackControl_;
    bool initialized_ = false;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
