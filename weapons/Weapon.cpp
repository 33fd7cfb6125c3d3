/*
 * Runs a weapon from set-up to bullet as two routines side by side, one that fires and one that
 * lights targets. The firing loop calls the concrete weapon's Shoot, which is expected to scan,
 * aim, send a bullet through the fire channel and count the shot; shotApplied_ then tells the loop
 * whether to wait for the next frame, the interval or a reload. SetWeaponData has to come before
 * Enable, because the ranges, the clip and the config all come from it. Both routines query
 * physics through the same Scan and its shared collider buffers, so neither may suspend between a
 * query and reading its hits.
 */
#include "weapons/Weapon.h"

#include "core/events/PubSubService.h"
#include "core/physics/GamePhysicsLayers.h"
#include "core/utilities/QuaternionExtension.h"
#include "enemies/shared/Damageable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "weapons/AmmoVisualUnit.h"
#include "weapons/AmmoVisualUnits.h"
#include "weapons/CharacterFromEmptyReloadEvent.h"
#include "weapons/CharacterReloadEvent.h"
#include "weapons/ChestTarget.h"
#include "weapons/HeroRangePulse.h"
#include "weapons/IHeroController.h"
#include "weapons/WeaponSO.h"
#include "weapons/WeaponStatsController.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace vexium {

namespace {

template <class T> engine::Vector2 PositionOf(const T& target) {
    return target.GetTransform().Position().XY();
}

// Lists can still hold a target that has since been destroyed or switched off; both cases count as
// not active.
template <class T> bool IsActive(const T* target) {
    return target != nullptr && target->GetGameObject().ActiveInHierarchy();
}

// In a double pair each weapon prefers the nearest target on its own side: +1 right, -1 left.
template <class T>
void PreferSide(std::vector<engine::Ref<T>>& list, float sideSign, engine::Vector2 weapon) {
    // One swap is enough because the aiming code looks at the front first; the rest of the list is
    // then no longer strictly by distance. With the weapon at x = 2, side -1 and targets at x = 5,
    // 3 and 0, only (0 - 2) * -1 = 2 is positive, so the target at 0 trades places with the one at
    // 5.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const T* const target = list[i].Get();
        if (target != nullptr && (PositionOf(*target).x - weapon.x) * sideSign > 0.0f) {
            std::swap(list[0], list[i]);
            return;
        }
    }
}

// Dereferences each entry unchecked, so it must run on a list that was just filled. Targets at
// equal distance keep the order in which they were found, which stops the choice from flipping
// within a sort.
template <class T> void SortByDistance(std::vector<engine::Ref<T>>& list, engine::Vector2 from) {
    std::stable_sort(list.begin(), list.end(), [from](const engine::Ref<T>& a, const engine::Ref<T>& b) {
        return engine::Vector2::Distance(PositionOf(*a), from) <
               engine::Vector2::Distance(PositionOf(*b), from);
    });
}

template <class T> std::vector<T*> LiveTargets(const std::vector<engine::Ref<T>>& list) {
    std::vector<T*> out;
    out.reserve(list.size());
    for (const engine::Ref<T>& ref : list) {
        if (T* const target = ref.Get()) {
            out.push_back(target);
        }
    }
    return out;
}

// Takes the first match in list order, which is the nearest one unless PreferSide has moved an
// entry. Bosses and mini-bosses rank alike here; callers that care ask the result.
Damageable* FirstBossOrMiniBoss(const std::vector<engine::Ref<Damageable>>& enemies) {
    for (const engine::Ref<Damageable>& ref : enemies) {
        Damageable* const enemy = ref.Get();
        if (enemy != nullptr && (enemy->IsBoss() || enemy->IsMiniBoss())) {
            return enemy;
        }
    }
    return nullptr;
}

// Gives null for an empty list and also when the front target is gone; it does not move on to the
// second entry.
template <class T> T* First(const std::vector<engine::Ref<T>>& list) {
    return list.empty() ? nullptr : list.front().Get();
}

} // namespace

void Weapon::SetBulletStartPoint(engine::GameObject& muzzle) {
    bulletStartPoint_.Reset(&muzzle);
}

void Weapon::SetBulletCasing(engine::ParticleSystem& casing) {
    bulletCasing_.Reset(&casing);
}

// Scan filters by these two masks, so they have to be filled before either routine starts.
void Weapon::Awake() {
    animator_.Reset(GetComponentInChildren<engine::Animator>(true));
    engine::PhysicsSystem& physics = GetWorld().System<engine::PhysicsSystem>();
    droppableMask_ = physics.GetMask({GamePhysicsLayers::DroppableTouchableName});
    enemiesMask_ = physics.GetMask({GamePhysicsLayers::EnemyName});
}

// Only lowers the flag, which the firing loop tests at the start of each cycle. Nothing but Enable
// raises it again, so a weapon that is switched back on needs that call to fire.
void Weapon::OnDisable() {
    enabled_ = false;
}

void Weapon::SetWeaponData(std::shared_ptr<WeaponSO> weaponSO, IHeroController& heroController,
                           bool isPlayerClone, bool isDouble, int wpIndex) {
    // A missing config leaves the weapon exactly as it was, including any earlier set-up.
    if (!weaponSO) {
        engine::Log::Error("A weapon was set up without its config.");
        return;
    }
    weaponData_ = std::move(weaponSO);
    // The stats go in before the damage is read below, so that the config answers with this
    // weapon's values.
    weaponData_->SetStatsController(GetComponent<WeaponStatsController>());

    heroController_ = &heroController;
    // The carrier arrives as an interface, which cannot tell whether its object still exists. The
    // component behind it can, so HeroController checks this reference before handing out the raw
    // pointer.
    heroLife_.Reset(dynamic_cast<engine::Component*>(&heroController));
    shootArea_.Reset(heroController.ShootRange());
    rangeCollider_.Reset(heroController.WeaponRange());
    doubleRange_.Reset(heroController.DoubleRange());

    // The index must be stored before SetMagazineSize, which uses it to decide whether the clip
    // grows.
    weaponIndex_ = wpIndex;
    doubleWeaponEquipped_ = isDouble;
    isOriginalPlayer_ = !isPlayerClone;
    damage_ = weaponData_->AttackDamage();
    SetMagazineSize();

    // Switching these objects off does not blind the clone: the scans use just the position and
    // radius of the circle, and ApplyRanges still sets that radius.
    if (isPlayerClone) {
        if (engine::CircleCollider2D* const range = rangeCollider_.Get()) {
            range->GetGameObject().SetActive(false);
        }
        if (engine::CircleCollider2D* const range = doubleRange_.Get()) {
            range->GetGameObject().SetActive(false);
        }
    }
    ApplyRanges(false);
    RefreshVisuals();
}

void Weapon::SetMagazineSize() {
    int clip = weaponData_->ClipSize();
    const int level = EquippedLevel();
    // At level 18 a clip of 12 becomes 12 + (18 - 15) = 15; at level 15 or below, or without a
    // stats component (level 0), it stays 12.
    if (weaponIndex_ == 0 && level > kClipGrowthFromLevel) {
        clip += level - kClipGrowthFromLevel;
    }
    clipSize_ = clip;
    currentAmmoInClip_ = clipSize_;
}

int Weapon::EquippedLevel() const {
    const WeaponStatsController* const stats = GetComponent<WeaponStatsController>();
    return stats != nullptr ? stats->EquippedLevel() : 0;
}

IHeroController* Weapon::HeroController() const {
    return heroLife_ ? heroController_ : nullptr;
}

// Old routines are stopped first, otherwise a second call would leave two loops firing from one
// clip. The shot flag is cleared because a loop stopped in mid-wait leaves it set, and the new
// loop would then wait for a shot that it never fired.
void Weapon::Enable() {
    shotApplied_ = false;
    enabled_ = true;
    StopRoutine(shootingRoutine_);
    StopRoutine(spotlightRoutine_);
    shootingRoutine_ = StartRoutine(ShootingRoutine());
    spotlightRoutine_ = StartRoutine(SpotlightRoutine());
}

// The clip is left alone, both its size and its remaining shots. The given damage holds until
// OnAugmentIncrement reads the config's value again.
void Weapon::ChangeWeaponData(int damage, bool isDouble, int wIndex) {
    weaponIndex_ = wIndex;
    doubleWeaponEquipped_ = isDouble;
    damage_ = damage;
    RefreshVisuals();
}

void Weapon::ChangeModifiers(float atkSpeed, float reloadTime) {
    attackSpeedModifier_ = atkSpeed;
    reloadTimeModifier_ = reloadTime;
}

// Damage comes from the caller instead of damage_, and the bullet is turned to match its
// direction. Without a fire channel nothing happens.
void Weapon::CreateBullet(engine::Vector2 spawnPosition, engine::Vector2 bulletDirection, int bulletDamage,
                          AugmentType outerSpawnBy, bool fakeBullet) {
    if (!fireProjectile_) {
        return;
    }
    fireProjectile_->RaisedEvent(weaponData_, engine::Vector3(bulletDirection),
                                 engine::Vector3(spawnPosition), bulletDamage,
                                 QuaternionExtension::LookTowardsDirection2D(bulletDirection),
                                 isOriginalPlayer_, outerSpawnBy, fakeBullet);
}

// Has to stay in step with the radius that ApplyRanges gives the range circle: an attack range of
// 4 yields 6.8. Before set-up it is 0.
float Weapon::GetWeaponRange() const {
    return weaponData_ ? kRangeColliderFactor * weaponData_->AttackRange() : 0.0f;
}

void Weapon::OnAugmentIncrement(AugmentType /*augmentType*/, int /*level*/) {
    WeaponStatsController* const stats = GetComponent<WeaponStatsController>();
    if (!weaponData_ || stats == nullptr) {
        return;
    }
    // Weapons can share one config, so this weapon's stats are put back before its damage is read.
    weaponData_->SetStatsController(stats);
    damage_ = weaponData_->AttackDamage();
    currentAmmoInClip_ = clipSize_;
    UpdateBulletCounter();
    if (IsRangeChangePossible()) {
        ApplyRanges(true);
    }
}

bool Weapon::IsReloadingEarly() const {
    return IsRoutineRunning(reloadRoutine_);
}

float Weapon::ReloadTime() const {
    return weaponData_ ? weaponData_->ReloadTime() * reloadTimeModifier_ : 0.0f;
}

float Weapon::IntervalBetweenRounds() const {
    return weaponData_ ? weaponData_->IntervalBetweenRounds() * attackSpeedModifier_ : 0.0f;
}

std::vector<Damageable*> Weapon::EnemiesInRange() const {
    return LiveTargets(enemiesInRange_);
}

std::vector<ChestTarget*> Weapon::ChestInRange() const {
    return LiveTargets(chestInRange_);
}

// Each pass makes one attack attempt and then one wait. Scanning happens inside Shoot, so no
// targets are looked for while the loop waits out an interval or an empty-clip reload. With
// nothing to shoot it tries again every frame, which is also what lets UpdateShootTargets start or
// cancel an early reload.
engine::Routine Weapon::ShootingRoutine() {
    while (enabled_ && !IsBeingRemoved()) {
        const engine::RoutineHandle attack = Shoot();
        // An attack without a routine of its own returns an empty handle and is already finished
        // here.
        if (IsRoutineRunning(attack)) {
            co_await engine::WaitForRoutine(attack);
        }
        if (!shotApplied_) {
            co_await engine::NextFrame();
        } else if (currentAmmoInClip_ <= 0) {
            const double wait = BeginReload();
            co_await engine::WaitForSeconds(wait);
            FinishReload();
            shotApplied_ = false;
        } else {
            co_await engine::WaitForSeconds(IntervalBetweenRounds());
            shotApplied_ = false;
        }
    }
}

double Weapon::BeginReload() {
    if (isOriginalPlayer_) {
        if (currentAmmoInClip_ <= 0) {
            PubSubService::Publish(CharacterFromEmptyReloadEvent(weaponIndex_));
        } else {
            PubSubService::Publish(CharacterReloadEvent(weaponIndex_));
        }
    }
    // A quick reload can't shorten the gap after the last shot: with a reload of 0.3 and an
    // interval of 0.5 seconds the wait is 0.5.
    return std::max(ReloadTime(), IntervalBetweenRounds());
}

void Weapon::FinishReload() {
    currentAmmoInClip_ = clipSize_;
    UpdateBulletCounter();
    // The handle doubles as the "reloading early" flag, so it is emptied once the clip is full.
    reloadRoutine_ = {};
}

// Runs beside the firing loop, not inside it, so that scanning goes on and a returning target can
// stop it. Stopped during the wait, it never reaches FinishReload and the clip keeps its old
// count.
engine::Routine Weapon::PrematureReload() {
    const double wait = BeginReload();
    co_await engine::WaitForSeconds(wait);
    FinishReload();
}

std::optional<engine::Vector3> Weapon::ScanAndAim(BossPreference preference) {
    UpdateShootTargets();
    // This flag has to be tested before the lists are used, since they keep earlier targets after
    // an empty scan.
    if (!hasTargets_) {
        return std::nullopt;
    }
    const std::optional<engine::Vector3> target = ChooseTargetPosition(preference);
    if (!target) {
        return std::nullopt;
    }
    return GetShotDirection(*target);
}

void Weapon::UpdateShootTargets() {
    const engine::CircleCollider2D* const range = rangeCollider_.Get();
    // Cleared even when there is no range circle, so a missing circle counts as having no targets.
    scanChests_.clear();
    scanEnemies_.clear();
    if (range != nullptr) {
        Scan(range->GetTransform().Position().XY(), range->Radius(), scanChests_, scanEnemies_);
    }
    if (scanChests_.empty() && scanEnemies_.empty()) {
        hasTargets_ = false;
        // Both tests are needed because this runs every frame while nothing is in range: the first
        // prevents a second reload on top of the first, the second ends the matter once the clip
        // is full.
        if (!IsRoutineRunning(reloadRoutine_) && currentAmmoInClip_ != clipSize_) {
            reloadRoutine_ = StartRoutine(PrematureReload());
            RaiseCooldownEvent(ReloadTime(), weaponIndex_);
            prematureReload_ = true;
        }
        return;
    }
    hasTargets_ = true;
    if (prematureReload_ && IsRoutineRunning(reloadRoutine_)) {
        StopRoutine(reloadRoutine_);
        reloadRoutine_ = {};
        // A cooldown of zero follows the cancelled reload, as its full time was already announced
        // when it began.
        RaiseCooldownEvent(0.0f, weaponIndex_);
        prematureReload_ = false;
    }
    // The lists of the last scan that found something stay until the next one does.
    std::swap(chestInRange_, scanChests_);
    std::swap(enemiesInRange_, scanEnemies_);
    // Index 0 takes the right side and index 1 the left, so a pair splits its fire when there are
    // targets on both sides.
    if (doubleWeaponEquipped_) {
        const float side = weaponIndex_ == 0 ? 1.0f : -1.0f;
        PreferSide(chestInRange_, side, Position2D());
        PreferSide(enemiesInRange_, side, Position2D());
    }
}

void Weapon::Scan(engine::Vector2 center, float radius, std::vector<engine::Ref<ChestTarget>>& chests,
                  std::vector<engine::Ref<Damageable>>& enemies) {
    chests.clear();
    enemies.clear();
    engine::PhysicsSystem& physics = GetWorld().System<engine::PhysicsSystem>();
    const int chestHits =
        physics.OverlapCircle(center, radius, droppableMask_, std::span(droppableColliders_));
    for (int i = 0; i < chestHits; ++i) {
        engine::Collider2D* const hit = droppableColliders_[static_cast<std::size_t>(i)];
        // The droppable layer alone does not make a hit a chest; it needs the tag and the
        // component as well.
        ChestTarget* const chest = hit->CompareTag(ChestTag) ? hit->GetComponent<ChestTarget>() : nullptr;
        if (chest != nullptr &&
            std::find(chests.begin(), chests.end(), engine::Ref<ChestTarget>(chest)) == chests.end()) {
            chests.emplace_back(chest);
        }
    }
    const int enemyHits = physics.OverlapCircle(center, radius, enemiesMask_, std::span(enemiesColliders_));
    for (int i = 0; i < enemyHits; ++i) {
        Damageable* const enemy = enemiesColliders_[static_cast<std::size_t>(i)]->GetComponent<Damageable>();
        // A target with several colliders can be hit more than once, so it is added only if the
        // list lacks it.
        if (enemy != nullptr &&
            std::find(enemies.begin(), enemies.end(), engine::Ref<Damageable>(enemy)) == enemies.end()) {
            enemies.emplace_back(enemy);
        }
    }
    // The circle is centred on the range object, but nearness is measured from the weapon itself.
    const engine::Vector2 from = Position2D();
    SortByDistance(chests, from);
    SortByDistance(enemies, from);
}

std::optional<engine::Vector3> Weapon::ChooseTargetPosition(BossPreference preference) const {
    if (const ChestTarget* const chest = First(chestInRange_); IsActive(chest)) {
        return chest->GetTransform().Position();
    }
    const Damageable* const boss = FirstBossOrMiniBoss(enemiesInRange_);
    // The search stopped at the first match, so with BossOnly a mini-boss ahead of a boss in the
    // list fails this test and the front enemy is taken instead.
    if (IsActive(boss) && (preference == BossPreference::BossOrMiniBoss || boss->IsBoss())) {
        return boss->GetTransform().Position();
    }
    if (const Damageable* const enemy = First(enemiesInRange_); IsActive(enemy)) {
        return enemy->GetTransform().Position();
    }
    return std::nullopt;
}

engine::Vector3 Weapon::GetShotDirection(engine::Vector3 targetPosition) const {
    const engine::Vector2 toTarget = targetPosition.XY() - Position2D();
    const engine::Vector2 direction = toTarget.Normalized();
    if (direction.SqrMagnitude() > 0.0f) {
        return engine::Vector3(direction);
    }
    // A target on the weapon itself: keep firing the way the weapon points.
    const engine::Vector2 facing = GetTransform().Right().XY().Normalized();
    return engine::Vector3(facing.SqrMagnitude() > 0.0f ? facing : engine::Vector2::Right());
}

void Weapon::RotateWeaponTowardsTarget(engine::Vector3 direction) {
    engine::Transform& transform = GetTransform();
    // The scale goes back to one first, so that the world scale read below shows the parents'
    // mirroring and not the flip left by the previous aim.
    transform.SetLocalScale(engine::Vector3::One());
    transform.SetRight(engine::Vector3(direction.x, direction.y, 0.0f));
    // Upright when aiming left, and a mirrored parent undone.
    const float x = transform.LossyScale().x > 0.0f ? 1.0f : -1.0f;
    // Aiming straight up or down (x = 0) counts as left.
    const float y = direction.x > 0.0f ? 1.0f : -1.0f;
    transform.SetLocalScale(engine::Vector3(x, y, 1.0f));
    // Each aim restarts the delay, so a weapon that aims every 0.3 seconds holds its pose and
    // turns back 0.5 seconds after the last one.
    StopRoutine(resetRotationRoutine_);
    resetRotationRoutine_ = StartRoutine(ResetRotation());
}

engine::Routine Weapon::ResetRotation() {
    co_await engine::WaitForSeconds(kRotationResetDelay);
    engine::Transform& transform = GetTransform();
    transform.SetLocalRotation(engine::Quaternion::Identity());
    if (engine::Transform* const parent = transform.Parent()) {
        parent->SetLocalScale(engine::Vector3::One());
    }
    transform.SetLocalScale(engine::Vector3::One());
}

void Weapon::RaiseCooldownEvent(float reloadTime, int wpIndex) {
    if (isOriginalPlayer_ && wpCooldown_) {
        wpCooldown_->RaiseEvent(reloadTime, wpIndex);
    }
}

void Weapon::UpdateBulletCounter() {
    const IHeroController* const hero = HeroController();
    // The single counter acts as the sign that the ammo display exists: without it a double pair's
    // counters are not updated either.
    if (hero == nullptr || hero->SingleAmmo() == nullptr) {
        return;
    }
    AmmoVisualUnit* unit = hero->SingleAmmo();
    if (doubleWeaponEquipped_) {
        unit = weaponIndex_ == 0 ? hero->DoubleAmmoTop() : hero->DoubleAmmoBottom();
    }
    if (unit != nullptr) {
        unit->UpdateAmmoCount(currentAmmoInClip_);
    }
}

// The raised flag is what makes the firing loop wait after this attack. Going from 1 shot to 0
// announces the reload at once, while the loop does the actual waiting and refilling.
void Weapon::CountShot() {
    shotApplied_ = true;
    --currentAmmoInClip_;
    UpdateBulletCounter();
    if (currentAmmoInClip_ < 1) {
        RaiseCooldownEvent(ReloadTime(), weaponIndex_);
    }
}

void Weapon::FireBullet(engine::Vector3 direction, engine::Quaternion rotation) {
    // Without a muzzle the bullet starts at the weapon's own position.
    const engine::GameObject* const muzzle = bulletStartPoint_.Get();
    FireBulletFrom(muzzle != nullptr ? muzzle->GetTransform().Position() : GetTransform().Position(),
                   direction, rotation);
}

void Weapon::FireBulletFrom(engine::Vector3 start, engine::Vector3 direction, engine::Quaternion rotation) {
    if (!fireProjectile_) {
        return;
    }
    // The direction is flattened to the 2D plane; AugmentType::None and false mark a real shot of
    // the weapon, not one spawned by a power.
    fireProjectile_->RaisedEvent(weaponData_, engine::Vector3(direction.x, direction.y, 0.0f), start, damage_,
                                 rotation, isOriginalPlayer_, AugmentType::None, false);
}

void Weapon::SetTrigger(std::string_view trigger) {
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetTrigger(trigger);
    }
}

void Weapon::EmitCasing() {
    if (engine::ParticleSystem* const casing = bulletCasing_.Get()) {
        casing->Emit(1);
    }
}

void Weapon::RefreshVisuals() {
    const IHeroController* const hero = HeroController();
    // The single and double models are switched only when the whole set is there, while the ammo
    // counter is refreshed in either case.
    if (hero != nullptr && hero->SingleWeapon() != nullptr && hero->DoubleWeapon() != nullptr &&
        hero->AmmoVisualUnits() != nullptr) {
        hero->AmmoVisualUnits()->SetupCdBarsVisual(GetCdBarVisualType());
        hero->SingleWeapon()->SetActive(!doubleWeaponEquipped_);
        hero->DoubleWeapon()->SetActive(doubleWeaponEquipped_);
    }
    UpdateBulletCounter();
}

// An attack range of 4 gives the ring a scale of 2, the range circle a radius of 6.8 and the
// second circle 10. The ring gets its size directly at set-up and through its own SetRange when an
// augment changes the range.
void Weapon::ApplyRanges(bool pulseRing) {
    const float range = weaponData_ ? weaponData_->AttackRange() : 0.0f;
    if (HeroRangePulse* const ring = shootArea_.Get()) {
        if (pulseRing) {
            ring->SetRange(kShootAreaFactor * range);
        } else {
            ring->GetTransform().SetLocalScale(
                engine::Vector3(kShootAreaFactor * range, kShootAreaFactor * range, 0.0f));
        }
    }
    if (engine::CircleCollider2D* const collider = rangeCollider_.Get()) {
        collider->SetRadius(kRangeColliderFactor * range);
    }
    if (engine::CircleCollider2D* const collider = doubleRange_.Get()) {
        collider->SetRadius(kDoubleRangeFactor * range);
    }
}

// Has no end condition of its own; it keeps lighting targets during reloads, and Enable replaces
// it with a fresh one.
engine::Routine Weapon::SpotlightRoutine() {
    while (true) {
        UpdateSpotlights();
        co_await engine::NextFrame();
    }
}

void Weapon::UpdateSpotlights() {
    const engine::CircleCollider2D* const range = rangeCollider_.Get();
    if (range == nullptr) {
        return;
    }
    const engine::Vector2 center = range->GetTransform().Position().XY();
    const float radius = range->Radius();

    // Uses its own lists, so the wider search can't disturb the targets the weapon is firing at.
    // With a range radius of 6.8 it reaches 17.
    Scan(center, kSpotlightFactor * radius, chestInRangeSpotlight_, enemiesInRangeSpotlight_);
    ChestTarget* const firstChest = First(chestInRangeSpotlight_);
    Damageable* const firstBoss = FirstBossOrMiniBoss(enemiesInRangeSpotlight_);
    Damageable* const firstEnemy = First(enemiesInRangeSpotlight_);
    if (IsActive(firstChest)) {
        firstChest->ToggleSpotlight(true);
    } else if (IsActive(firstBoss)) {
        firstBoss->ToggleSpotlight(true);
    } else if (IsActive(firstEnemy)) {
        firstEnemy->ToggleSpotlight(true);
    }

    // The clearing circle is twice as wide as the lighting one (34 against 17 in the same
    // example), so a target that has just left the inner circle is still found and switched off.
    Scan(center, kSpotlightClearingFactor * radius, chestInRangeSpotlightClearing_,
         enemiesInRangeSpotlightClearing_);
    for (Damageable* const enemy : LiveTargets(enemiesInRangeSpotlightClearing_)) {
        if (enemy != firstEnemy && enemy != firstBoss) {
            enemy->ToggleSpotlight(false);
        }
    }
    for (ChestTarget* const chest : LiveTargets(chestInRangeSpotlightClearing_)) {
        if (chest != firstChest) {
            chest->ToggleSpotlight(false);
        }
    }
}

bool Weapon::IsBeingRemoved() const {
    // The carrier goes at the end of the frame in which a run is cleared; until then it must not
    // fire into the pools that the clearing has just emptied.
    for (const engine::Transform* t = &GetTransform(); t != nullptr; t = t->Parent()) {
        if (t->GetGameObject().IsDestroyPending()) {
            return true;
        }
    }
    return false;
}

engine::Vector2 Weapon::Position2D() const {
    return GetTransform().Position().XY();
}

} // namespace vexium
