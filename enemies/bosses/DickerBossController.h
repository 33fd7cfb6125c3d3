#pragma once

#include "enemies/bosses/BossControllerBase.h"
#include "enemies/bosses/DickerBossStatsSO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/physics/Bounds2D.h"
#include "engine/render/Animator.h"
#include "flow/run/RunContext.h"

#include <memory>

namespace engine {
class SpriteRenderer;
}

namespace vexium {

class EnemyDamageable;

// Dicker fights in a loop: it fires a fan of three bouncing shots at the hero, idles for a random
// time, hides underground for 1.5 s (it cannot be hit meanwhile) and comes up again at a random
// free point within a band of distances round the hero. The point is drawn inside the boss fence
// when one stands, else inside the location's walls; when a bounded number of draws finds none, it
// comes up where it went down.
class DickerBossController : public BossControllerBase {
public:
    static constexpr int Attack = engine::Animator::StringToHash("attack");
    static constexpr int Idle = engine::Animator::StringToHash("idle");
    static constexpr int Hide = engine::Animator::StringToHash("hide");
    static constexpr int Appearing = engine::Animator::StringToHash("appear");
    static constexpr float FirstAttackDelay = 0.416f;
    static constexpr float AttackSeconds = 0.33f;
    static constexpr float ShotSeconds = 0.33f;
    static constexpr float HiddenSeconds = 1.5f;
    static constexpr float AppearSeconds = 0.2f;
    // Degrees between the fan's shots.
    static constexpr float FanAngle = 20.0f;
    // A new place keeps this clear of obstacles and at least this far from the hero.
    static constexpr float ObstacleClearance = 0.5f;
    static constexpr float NearestToHero = 0.5f;
    // Draws of a new place before it gives up and stays.
    static constexpr int MaxPositionDraws = 64;
    // Without a location (or walls) to draw in, the square of this half-size round the origin.
    static constexpr float FallbackHalfSize = 10.0f;
    // A drawn place keeps this far inside the fence's or the walls' box.
    static constexpr float WallMargin = 1.0f;

    // Template set-up. The picture hides with the boss.
    void SetStats(std::shared_ptr<const DickerBossStatsSO> stats) { stats_ = std::move(stats); }
    void SetParts(engine::Animator& animator, EnemyDamageable& damageable,
                  engine::GameObject& spawnTransformObj, engine::SpriteRenderer& picture);

    void OnKill() override;

    // The fan of three shots from the shot point at the hero.
    void ShootAtPlayer();
    void SpawnDickerProjectile(engine::Vector3 position, engine::Vector3 direction);
    // Moves the boss to a new place; true when a draw qualified, false when it stayed.
    bool ChooseRandomPositionOnMap();
    // Where new places are drawn: inside the standing fence, else the active location's walls, else
    // the fallback square.
    engine::Bounds2D DrawArea() const;

    bool IsHidden() const { return hidden_; }

    // The run in progress, whose hero and location it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine AttackRoutine();
    void Trigger(int id);
    void SetHidden(bool hidden);
    // The hero's position, or none.
    bool HeroPosition(engine::Vector3& position) const;
    bool IsDrawAllowed(engine::Vector2 point) const;

    std::shared_ptr<const DickerBossStatsSO> stats_ = std::make_shared<const DickerBossStatsSO>();
    engine::Ref<engine::Animator> animator_;
    engine::Ref<EnemyDamageable> damageable_;
    engine::Ref<engine::GameObject> spawnTransformObj_;
    engine::Ref<engine::SpriteRenderer> picture_;
    engine::RoutineHandle attackRoutine_;
    bool hidden_ = false;
    bool missingShotsReported_ = false;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
