#pragma once

#include "core/channels/EventEnemyHit.h"
#include "core/events/MulticastEvent.h"
#include "data/augments/AugmentType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "weapons/WeaponProjectileType.h"

#include <memory>
#include <utility>

namespace engine {
class Rigidbody2D;
}

namespace vexium {

// The hero's bullet: a pooled object with a trigger collider and a body that flies straight after
// one impulse. It carries the damage and hit marks of its shot to whatever it touches (the enemy
// side reads them in its own contact handler) and goes back to its pool when it hits something,
// leaves the area tagged "ShootRange" or outlives its lifetime. Its object carries the tag
// "Projectile". Two powers take bullets under control to let them pierce or bounce.
//
// A bullet releases itself once per flight: a second release (two contacts in one physics step, a
// power ending a bullet that already hit) does nothing. The marks of a flight stay readable after
// its release, whatever order the two sides of the last contact were called in; they are reset
// when the pool hands the bullet out again.
class ProjectileController : public engine::Component {
public:
    // (sender, bullet): raised to return the bullet to its pool; the pool listens while it is out.
    using ReleaseEvent = MulticastEvent<ProjectileController&, ProjectileController&>;

    explicit ProjectileController(WeaponProjectileType type = WeaponProjectileType::Pistol) : type_(type) {}

    // Template set-up.
    void SetEnemyHitChannel(std::shared_ptr<EventEnemyHit> channel) { enemyHit_ = std::move(channel); }

    // One shot, from the pool: damage and marks, both directions, and from rest an impulse of
    // direction × speed (the length of the direction scales the speed). Restarts the lifetime.
    void SetStats(engine::Vector2 direction, float speed, bool cloneBulletHit, int damage, bool isCrit,
                  bool isKnock);
    // A copy made by a power: its kills count as cloned-bullet kills.
    void ChangeFakeBullet(bool fake) { fakeBullet_ = fake; }
    // Hands the bullet to a power, which then decides when it dies on hits. The lifetime already
    // running is kept; the new one counts from the next redirect.
    void ChangeOuterDestroyOnHitState(bool activated, AugmentType dependsOnAugment, float destroyTime);
    bool IsControlledByAugment(AugmentType augmentType) const {
        return isOuterDestroyOnHit_ && augmentType == controlledByAugment_;
    }
    // A bounce: new damage and direction, the same speed, the lifetime started afresh.
    void ChangeProjectileControlStats(engine::Vector2 newDirection, int newDamage);
    // A power ends the bullet: back to the default marks, then released.
    void DestroyProjectile();
    // The run ends.
    void ReturnProjectileToPool() { Release(); }
    // Settles the bullet's damage and marks for its contact with the enemy's hit box, once per
    // contact: the enemy side calls it before it reads the hit, the bullet's own handler before its
    // rules, so the hit is the same whichever of the two handlers runs first.
    void ResolveHit(const engine::GameObject& enemy);

    ReleaseEvent OnRelease;

    WeaponProjectileType ProjectileType() const { return type_; }
    // The damage the next hit deals.
    int Dmg() const { return dmg_; }
    // The shot was a crit (its damage is already doubled).
    bool IsDamageCrit() const { return isDamageCrit_; }
    // The hit knocks the enemy back.
    bool IsKnockBack() const { return isKnockBack_; }
    // Fired by the hero clone's weapon.
    bool IsCloneBullet() const { return isCloneBullet_; }
    bool FakeBullet() const { return fakeBullet_; }
    int InitialDamage() const { return initialDamage_; }
    engine::Vector2 PreviousDirection() const { return previousDirection_; }
    engine::Vector2 ProjectileDirection() const { return projectileDirection_; }
    // Redirected during the current frame.
    bool CurrentFrameParamsChanged() const { return currentFrameParamsChanged_; }
    // Whether the current flight has been released.
    bool IsReleased() const { return released_; }

protected:
    void Awake() override;
    void OnEnable() override;
    // The base contact rules; the Sniper's and the Shotgun's bullets have their own.
    void OnTriggerEnter2D(engine::Collider2D& col) override;
    void OnTriggerExit2D(engine::Collider2D& col) override;

    // What a kind of bullet changes of its hit on an enemy (the Shotgun's pellets: their damage by
    // distance); nothing for the others.
    virtual void ApplyHitRules(const engine::GameObject& /*enemy*/) {}

    // Subclasses: the parts of the base rules.
    void RaiseEnemyHit();
    void Release();
    void SetDmg(int damage) { dmg_ = damage; }
    void SetDamageCrit(bool crit) { isDamageCrit_ = crit; }
    AugmentType ControlledByAugment() const { return controlledByAugment_; }

private:
    void RestoreDefaultState();
    void RestartCheckRoutines();
    engine::Routine Lifetime(double seconds);
    engine::Routine ClearFrameChangeNextFrame();

    WeaponProjectileType type_;
    std::shared_ptr<EventEnemyHit> enemyHit_;
    engine::Ref<engine::Rigidbody2D> rb2d_;
    float speed_ = 0.0f;
    bool isDamageCrit_ = false;
    bool isKnockBack_ = false;
    int dmg_ = 0;
    float destroyTime_ = 1.0f;
    AugmentType controlledByAugment_ = AugmentType::None;
    bool isOuterDestroyOnHit_ = false;
    engine::Vector2 previousDirection_;
    engine::Vector2 projectileDirection_;
    int initialDamage_ = 0;
    bool currentFrameParamsChanged_ = false;
    bool isCloneBullet_ = false;
    bool fakeBullet_ = false;
    bool released_ = false;
    // The contact last settled: the enemy and the physics step.
    engine::Ref<const engine::GameObject> resolvedEnemy_;
    double resolvedAt_ = -1.0;
    engine::RoutineHandle lifetimeRoutine_;
    engine::RoutineHandle frameRoutine_;
};

} // namespace vexium
