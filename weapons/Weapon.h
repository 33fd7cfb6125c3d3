#pragma once

#include "core/channels/EventFireProjectile.h"
#include "core/channels/EventWeaponCooldown.h"
#include "core/physics/ColliderTags.h"
#include "data/augments/AugmentType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/LayerMask.h"
#include "weapons/CdBarVisualType.h"
#include "weapons/IOnAugmentIncrement.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Animator;
class CircleCollider2D;
class Collider2D;
class GameObject;
class ParticleSystem;
} // namespace engine

namespace vexium {

class ChestTarget;
class Damageable;
class HeroRangePulse;
class IHeroController;
class WeaponSO;

// Base of the hero's six weapons. A weapon is made from its config's template under the hero's
// shooter object and then aims and fires by itself. In every firing cycle it scans the hero's range
// circle for chests and enemies, picks its target (the nearest chest, else the nearest boss or
// mini-boss, else the nearest enemy), lets the concrete weapon fire at it and counts the shot off
// the clip; then it waits the interval between shots, or reloads when the clip is empty. With
// nothing in range it reloads a part-used clip early, and a target coming back cancels that reload.
// Alongside, a second routine lights the spotlight of the target the same priority picks in a wider
// circle. Cooldowns go to the HUD through the cooldown channel, shots become bullets through the
// fire channel.
//
// Up to three weapon objects share one config: the main hand (index 0), the second copy of a double
// pair (index 1) and the hero clone's copy (not the hero's own: no cooldowns, no reload events,
// clone bullets). Each keeps its own clip for the run: a high weapon level grows the clip of the
// main hand and of the clone's copy, and the shared config is never changed.
class Weapon : public engine::Component, public IOnAugmentIncrement {
public:
    // Buffer sizes of the two target queries.
    static constexpr std::size_t kChestBufferSize = 3;
    static constexpr std::size_t kEnemyBufferSize = 50;
    // The range circle is this many times the weapon's range, the second circle this many.
    static constexpr float kRangeColliderFactor = 1.7f;
    static constexpr float kDoubleRangeFactor = 2.5f;
    static constexpr float kShootAreaFactor = 0.5f;
    // The spotlight scan reaches this many times the range circle, its clearing scan this many.
    static constexpr float kSpotlightFactor = 2.5f;
    static constexpr float kSpotlightClearingFactor = 5.0f;
    // Each clip grows by one shot per weapon level above this.
    static constexpr int kClipGrowthFromLevel = 15;
    // Seconds after the last aim before the weapon turns back.
    static constexpr double kRotationResetDelay = 0.5;
    static constexpr std::string_view ChestTag = ColliderTags::Chest;
    static constexpr std::string_view ShootTrigger = "shoot";
    static constexpr std::string_view RepeatTrigger = "repeat";

    // Template set-up.
    void SetCooldownChannel(std::shared_ptr<EventWeaponCooldown> channel) {
        wpCooldown_ = std::move(channel);
    }
    void SetFireProjectileChannel(std::shared_ptr<EventFireProjectile> channel) {
        fireProjectile_ = std::move(channel);
    }
    void SetBulletStartPoint(engine::GameObject& muzzle);
    void SetBulletCasing(engine::ParticleSystem& casing);

    // Set-up by the carrier, right after the stats component was given its run stats.
    virtual void SetWeaponData(std::shared_ptr<WeaponSO> weaponSO, IHeroController& heroController,
                               bool isPlayerClone, bool isDouble, int wpIndex);
    // Starts firing; again after a revive.
    void Enable();
    // The weapon joins (or leaves) a double pair, with a new damage.
    void ChangeWeaponData(int damage, bool isDouble, int wIndex);
    // Multipliers of the interval between shots and of the reload time (1 and 1 by default).
    void ChangeModifiers(float atkSpeed, float reloadTime);
    // An extra bullet for a power: no clip, cooldown or sound.
    void CreateBullet(engine::Vector2 spawnPosition, engine::Vector2 bulletDirection, int bulletDamage,
                      AugmentType outerSpawnBy, bool fakeBullet);
    // The radius of the range circle.
    float GetWeaponRange() const;
    // The weapon is carried by the hero clone.
    void RegisterClonedWeapon() { isCloned_ = true; }
    // Any run augment rose a level: damage and range read again, the clip refilled.
    void OnAugmentIncrement(AugmentType augmentType, int level) override;

    // Damage of one shot as fired.
    int Damage() const { return damage_; }
    int CurrentAmmoInClip() const { return currentAmmoInClip_; }
    // The full clip of this weapon in this run.
    int ClipSize() const { return clipSize_; }
    bool HasTargets() const { return hasTargets_; }
    bool IsReloadingEarly() const;
    int WeaponIndex() const { return weaponIndex_; }
    bool DoubleWeaponEquipped() const { return doubleWeaponEquipped_; }
    bool IsOriginalPlayer() const { return isOriginalPlayer_; }
    bool IsCloned() const { return isCloned_; }
    const std::shared_ptr<WeaponSO>& WeaponData() const { return weaponData_; }
    // Seconds, with the modifiers.
    float ReloadTime() const;
    float IntervalBetweenRounds() const;
    // The targets of the last scan that found any, nearest first (a double pair prefers its side).
    std::vector<Damageable*> EnemiesInRange() const;
    std::vector<ChestTarget*> ChestInRange() const;

protected:
    // How the target is chosen among bosses and mini-bosses.
    enum class BossPreference {
        // The first boss or mini-boss.
        BossOrMiniBoss,
        // The first boss or mini-boss only when it is a boss; otherwise the nearest enemy.
        BossOnly,
    };

    virtual CdBarVisualType GetCdBarVisualType() const { return CdBarVisualType::Bullet; }
    // Whether augment level changes resize the hero's range circles.
    virtual bool IsRangeChangePossible() const { return true; }
    // Fills the clip at set-up, grown above the weapon's growth level for the main hand.
    virtual void SetMagazineSize();
    // One firing cycle. A weapon whose attack plays over several frames answers the routine of
    // that attack, and the firing loop waits for its end.
    virtual engine::RoutineHandle Shoot() = 0;

    void Awake() override;
    void OnDisable() override;

    // Parts of a firing cycle.
    // Scans and chooses the target: the direction to fire in, or nothing when there is no target.
    std::optional<engine::Vector3> ScanAndAim(BossPreference preference = BossPreference::BossOrMiniBoss);
    // A firearm's firing cycle: scan, choose, `fire(direction)`, count the shot.
    template <class Fire> engine::RoutineHandle FireCycle(BossPreference preference, Fire&& fire) {
        if (const std::optional<engine::Vector3> direction = ScanAndAim(preference)) {
            fire(*direction);
            CountShot();
        }
        return {};
    }
    void UpdateShootTargets();
    // The target's position, or nothing when no chosen target is active.
    std::optional<engine::Vector3>
    ChooseTargetPosition(BossPreference preference = BossPreference::BossOrMiniBoss) const;
    // Of unit length from the weapon towards the target, whatever the distance.
    engine::Vector3 GetShotDirection(engine::Vector3 targetPosition) const;
    void RotateWeaponTowardsTarget(engine::Vector3 direction);
    void RaiseCooldownEvent(float reloadTime, int wpIndex);
    void UpdateBulletCounter();
    // A shot was fired: one off the clip, and the reload cooldown when the clip ran out.
    void CountShot();
    // A bullet with this weapon's damage from the muzzle, or from `start`.
    void FireBullet(engine::Vector3 direction, engine::Quaternion rotation);
    void FireBulletFrom(engine::Vector3 start, engine::Vector3 direction, engine::Quaternion rotation);
    void SetTrigger(std::string_view trigger);
    void EmitCasing();
    void SetShotApplied(bool applied) { shotApplied_ = applied; }
    void SetCurrentAmmoInClip(int ammo) { currentAmmoInClip_ = ammo; }
    // The clip's size for the run, without growth.
    void SetClipSize(int size) { clipSize_ = size; }
    // The equipped weapon's saved level, from the weapon's stats component.
    int EquippedLevel() const;
    IHeroController* HeroController() const;
    engine::GameObject* BulletStartPoint() const { return bulletStartPoint_.Get(); }

private:
    engine::Routine ShootingRoutine();
    engine::Routine SpotlightRoutine();
    engine::Routine PrematureReload();
    engine::Routine ResetRotation();
    // The start of a reload (its events) and how long it waits; the end fills the clip.
    double BeginReload();
    void FinishReload();
    void RefreshVisuals();
    void ApplyRanges(bool pulseRing);
    // Chests and enemies within the circle, each once, nearest to the weapon first.
    void Scan(engine::Vector2 center, float radius, std::vector<engine::Ref<ChestTarget>>& chests,
              std::vector<engine::Ref<Damageable>>& enemies);
    void UpdateSpotlights();
    engine::Vector2 Position2D() const;
    // The weapon or its carrier is to be destroyed at the end of this frame.
    bool IsBeingRemoved() const;

    engine::Ref<engine::ParticleSystem> bulletCasing_;
    std::shared_ptr<EventWeaponCooldown> wpCooldown_;
    std::shared_ptr<EventFireProjectile> fireProjectile_;
    engine::Ref<engine::GameObject> bulletStartPoint_;
    engine::RoutineHandle resetRotationRoutine_;
    std::shared_ptr<WeaponSO> weaponData_;
    std::vector<engine::Ref<Damageable>> enemiesInRange_;
    std::vector<engine::Ref<ChestTarget>> chestInRange_;
    // What the firing scan found this time.
    std::vector<engine::Ref<Damageable>> scanEnemies_;
    std::vector<engine::Ref<ChestTarget>> scanChests_;
    std::vector<engine::Ref<Damageable>> enemiesInRangeSpotlight_;
    std::vector<engine::Ref<ChestTarget>> chestInRangeSpotlight_;
    std::vector<engine::Ref<Damageable>> enemiesInRangeSpotlightClearing_;
    std::vector<engine::Ref<ChestTarget>> chestInRangeSpotlightClearing_;
    std::array<engine::Collider2D*, kChestBufferSize> droppableColliders_{};
    std::array<engine::Collider2D*, kEnemyBufferSize> enemiesColliders_{};
    int currentAmmoInClip_ = 0;
    int clipSize_ = 0;
    bool enabled_ = false;
    bool hasTargets_ = false;
    bool doubleWeaponEquipped_ = false;
    int weaponIndex_ = 0;
    bool isCloned_ = false;
    engine::Ref<HeroRangePulse> shootArea_;
    engine::Ref<engine::CircleCollider2D> rangeCollider_;
    engine::Ref<engine::CircleCollider2D> doubleRange_;
    // The carrier, valid while heroLife_ reads as alive.
    IHeroController* heroController_ = nullptr;
    engine::Ref<engine::Component> heroLife_;
    bool shotApplied_ = false;
    bool prematureReload_ = false;
    engine::RoutineHandle reloadRoutine_;
    engine::RoutineHandle shootingRoutine_;
    engine::RoutineHandle spotlightRoutine_;
    engine::Ref<engine::Animator> animator_;
    float attackSpeedModifier_ = 1.0f;
    float reloadTimeModifier_ = 1.0f;
    engine::LayerMask droppableMask_;
    engine::LayerMask enemiesMask_;
    bool isOriginalPlayer_ = true;
    int damage_ = 0;
};

} // namespace vexium
