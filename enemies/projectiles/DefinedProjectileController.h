#pragma once

#include "enemies/projectiles/DefinedProjectileKind.h"
#include "enemies/shared/EnemyProjectileBase.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody2D.h"

#include <memory>
#include <utility>

namespace vexium {

// A shot of a kind a shooter's file defines; tag "EnemyProjectile". It flies straight until a wall,
// an obstacle or the hero stops it, or its life runs out, and then goes back to its pool.
class DefinedProjectileController : public EnemyProjectileBase {
public:
    DefinedProjectileController() : EnemyProjectileBase(EnemyProjectileType::Defined) {}

    // Template set-up.
    void SetParts(std::shared_ptr<const DefinedProjectileKind> kind, engine::Rigidbody2D& body) {
        kind_ = std::move(kind);
        rb2d_.Reset(&body);
    }

    void ShootProjectile(engine::Vector2 direction) override;
    // The hero touched it: the hit its kind says, and back to its pool.
    std::optional<HeroHit> HitHero() override;

    const DefinedProjectileKind& Kind() const { return *kind_; }

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnDisable() override;

private:
    engine::Routine LifeRoutine();
    void StopLife();

    std::shared_ptr<const DefinedProjectileKind> kind_ = std::make_shared<const DefinedProjectileKind>();
    engine::Ref<engine::Rigidbody2D> rb2d_;
    engine::RoutineHandle lifeRoutine_;
};

} // namespace vexium
