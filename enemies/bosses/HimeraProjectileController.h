#pragma once

#include "enemies/bosses/HimeraProjectileSO.h"
#include "enemies/shared/EnemyProjectileBase.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"

#include <memory>

namespace vexium {

// The bouncing shot of the Himera bosses, Tentaticlus and Dicker; tag "HimeraProjectile". It flies
// along the line it was shot on, comes straight back along it from each border or obstacle it
// touches, up to its bounce count, and ends its flight at the next touch. The hero's contact takes
// it back at once, whatever its count.
class HimeraProjectileController : public EnemyProjectileBase {
public:
    static constexpr const char* Tag = "HimeraProjectile";
    static constexpr int Release = engine::Animator::StringToHash("release");
    // Seconds of the splash of a shot that splashes.
    static constexpr float SplashSeconds = 0.45f;

    explicit HimeraProjectileController(EnemyProjectileType type = EnemyProjectileType::Himera)
        : EnemyProjectileBase(type) {}

    // Template set-up. The animator may be absent.
    void SetParts(engine::Rigidbody2D& body, engine::CircleCollider2D& collider, engine::Animator* animator,
                  bool isSplashing);

    // From its default state, along `direction` at its speed.
    void ShootProjectile(engine::Vector2 direction) override;
    // The release to its pool, then the splash (which a shot still out plays to its end).
    void RaiseOnReleaseEvent() override;
    // It touched the hero: back to its pool at once.
    void HadCollision();
    // The hero touched it: the boss's damage, with a shake, and back to its pool.
    std::optional<HeroHit> HitHero() override;
    // Ends a flight still under way (nothing for a shot already back): the splash when it splashes,
    // then the release.
    void ReleaseProjectile();
    // Stops the shot where it is, collider off, and plays "release"; after the splash it is back in
    // its default state. Nothing on a shot not in use.
    void ProjectileAnimate();
    // In use, no touches yet, the art rebound, the collider on.
    void ToDefaultState();

    bool CanActivate() const { return canActivate_; }
    int HasCollided() const { return hasCollided_; }
    bool IsSplashing() const { return isSplashing_; }

    std::shared_ptr<const HimeraProjectileSO> himeraProjectileStats =
        std::make_shared<const HimeraProjectileSO>();

protected:
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine ProjectileAnimation();

    int hasCollided_ = 0;
    engine::Vector2 initialDirection_;
    bool canActivate_ = true;
    engine::Ref<engine::Rigidbody2D> rb2d_;
    engine::Ref<engine::CircleCollider2D> col2d_;
    engine::Ref<engine::Animator> animator_;
    bool isSplashing_ = false;
    float releaseValue_ = SplashSeconds;
    engine::RoutineHandle animationRoutine_;
};

} // namespace vexium
