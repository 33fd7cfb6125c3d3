/*
 * Sets up the hero's state machine on the first enabling and gives the hero its weapons.
 * EquipWeapon clears the holder and spawns one copy at index 0; EquipAdditionalWeapon moves that
 * copy aside and spawns a second at index 1. Both go through SpawnWeapon and then publish the
 * weapon count. A weapon's index is its place in the container, which the position and data
 * methods rely on. SetParts has to come before the first enabling, which reads the damageable, the
 * visual effects and the shooter object.
 */
#include "hero/HeroController.h"

#include "core/events/PubSubService.h"
#include "core/utilities/SceneObjectHelpers.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "hero/HeroDamageable.h"
#include "hero/HeroModelVisualEffects.h"
#include "hero/HeroMovementController.h"
#include "hero/HeroWeaponsSpawnEvent.h"
#include "hero/states/DeathState.h"
#include "hero/states/IdleState.h"
#include "hero/states/MoveState.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponStatsController.h"

#include <vector>

namespace vexium {

namespace {

// Local offsets under the shooter object: a pair sits 0.1 to either side, while a single weapon
// stays at the origin.
constexpr engine::Vector3 kMainHandWithTwo{0.1f, 0.0f, 0.0f};
constexpr engine::Vector3 kSecondHand{-0.1f, 0.0f, 0.0f};

} // namespace

void HeroController::SetParts(const Parts& parts) {
    heroDamageable_ = parts.heroDamageable;
    heroMovementController_ = parts.heroMovementController;
    heroCircleCollider_ = parts.heroCircleCollider;
    shooterObj_ = parts.shooterObj;
    shootRange_ = parts.shootRange;
    ammoVisualUnits_ = parts.ammoVisualUnits;
    weaponRange_ = parts.weaponRange;
    doubleRange_ = parts.doubleRange;
    singleWeapon_ = parts.singleWeapon;
    doubleWeapon_ = parts.doubleWeapon;
    heroModelVisualEffects_ = parts.heroModelVisualEffects;
}

void HeroController::InitializeOnEnable() {
    if (initialized_) {
        return;
    }
    if (HeroDamageable* const damageable = heroDamageable_.Get()) {
        CacheThing<HeroDamageable>(*damageable);
    }
    fsm_.SetInitialState<hero::IdleState>();
    fsm_.AddState<hero::IdleState>();
    fsm_.AddState<hero::MoveState>();
    fsm_.AddState<hero::DeathState>();
    fsm_.WireUp(*this);
    fsm_.Start();
    if (HeroModelVisualEffects* const looks = heroModelVisualEffects_.Get()) {
        looks->Initialize();
    }
    EquipWeapon(EquippedWeaponConfig());
    // Set last, so Update leaves the state machine alone until the whole set-up, weapon included,
    // has run.
    initialized_ = true;
}

void HeroController::Update() {
    if (initialized_) {
        fsm_.Update();
    }
}

std::shared_ptr<WeaponSO> HeroController::EquippedWeaponConfig() {
    const WeaponDataController* const weapons = WeaponDataController::I();
    if (weapons == nullptr) {
        return nullptr;
    }
    return weapons->GetWeaponSOByType(weapons->GetEquippedWeapon().Type);
}

Weapon* HeroController::MainHandWeapon() const {
    return heroWeaponsContainer_.Count() > 0 ? heroWeaponsContainer_.Item(0) : nullptr;
}

void HeroController::EquipWeapon(const std::shared_ptr<WeaponSO>& weaponSo) {
    // The old weapons go before the config is checked, so a null config leaves the hero
    // empty-handed rather than with the previous weapon, and no spawn event is published.
    DestroyChildren(shooterObj_);
    heroWeaponsContainer_.ClearCollection();
    if (weaponSo == nullptr) {
        engine::Log::Error(
            "HeroController: there is no config for the equipped weapon, so the hero holds none");
        return;
    }
    SpawnWeapon(weaponSo, {}, false, 0);
    PubSubService::Publish(HeroWeaponsSpawnEvent(1));
}

// Expects a non-null config, which both callers check first. Nothing is added to the container
// when the shooter object, the template or its Weapon component is missing.
void HeroController::SpawnWeapon(const std::shared_ptr<WeaponSO>& weaponData, engine::Vector3 weaponPos,
                                 bool doubleWeapon, int weaponIndex) {
    engine::GameObject* const shooter = shooterObj_.Get();
    if (shooter == nullptr) {
        return;
    }
    if (!weaponData->Weapon().IsValid()) {
        engine::Log::Error("HeroController: the weapon \"" + weaponData->Name() + "\" has no template");
        return;
    }
    engine::GameObject& object = GetWorld().Instantiate(weaponData->Weapon(), &shooter->GetTransform());
    Weapon* const weapon = object.GetComponent<Weapon>();
    if (weapon == nullptr) {
        engine::Log::Error("HeroController: the weapon template \"" + weaponData->Weapon().Name() +
                           "\" has no weapon");
        return;
    }
    // Added before it is placed, because ChangeWeaponPos finds the weapon through the container.
    // The index passed in must therefore match the place it gets: 0 after a clear, 1 behind a
    // first weapon.
    heroWeaponsContainer_.AddWeapon(*weapon);
    ChangeWeaponPos(weaponIndex, weaponPos);
    if (WeaponStatsController* const stats = object.GetComponent<WeaponStatsController>()) {
        stats->InitStats();
    }
    weapon->SetWeaponData(weaponData, *this, false, doubleWeapon, weaponIndex);
    // Enabled only after its position, stats and data are in place.
    weapon->Enable();
}

void HeroController::ChangeWeaponPos(int weaponIndex, engine::Vector3 weaponPos) {
    if (weaponIndex >= heroWeaponsContainer_.Count()) {
        return;
    }
    if (Weapon* const weapon = heroWeaponsContainer_.Item(weaponIndex)) {
        weapon->GetTransform().SetLocalPosition(weaponPos);
    }
}

void HeroController::ChangeWeaponVisualInformation(int weaponIndex, engine::Vector3 visualPos,
                                                   bool doubleWeaponEquipped, int weaponDamage) {
    if (weaponIndex >= heroWeaponsContainer_.Count()) {
        return;
    }
    ChangeWeaponPos(weaponIndex, visualPos);
    if (Weapon* const weapon = heroWeaponsContainer_.Item(weaponIndex)) {
        weapon->ChangeWeaponData(weaponDamage, doubleWeaponEquipped, weaponIndex);
    }
}

void HeroController::EquipAdditionalWeapon(int weaponDamage) {
    // With no weapon there is nothing to pair, and with two the pair is complete, so a repeated
    // call changes nothing.
    if (heroWeaponsContainer_.Count() != 1) {
        return;
    }
    const std::shared_ptr<WeaponSO> config = EquippedWeaponConfig();
    if (config == nullptr) {
        return;
    }
    // The held weapon takes the config's own damage and only the new copy takes the argument: with
    // 20 in the config and 10 passed in, index 0 gets 20 and index 1 gets 10.
    ChangeWeaponVisualInformation(0, kMainHandWithTwo, true, config->AttackDamage());
    SpawnWeapon(config, kSecondHand, true, 1);
    // SpawnWeapon takes no damage value, so the second copy receives it here. If the spawn added
    // nothing, index 1 is out of range and this call does nothing.
    ChangeWeaponVisualInformation(1, kSecondHand, true, weaponDamage);
    PubSubService::Publish(HeroWeaponsSpawnEvent(2));
}

AmmoVisualUnit* HeroController::SingleAmmo() const {
    return ammoVisualUnits_ ? ammoVisualUnits_->SingleVisualUnit() : nullptr;
}

AmmoVisualUnit* HeroController::DoubleAmmoTop() const {
    return ammoVisualUnits_ ? ammoVisualUnits_->TopVisualUnit() : nullptr;
}

AmmoVisualUnit* HeroController::DoubleAmmoBottom() const {
    return ammoVisualUnits_ ? ammoVisualUnits_->BottomVisualUnit() : nullptr;
}

void HeroController::EnableWeapons() {
    for (const engine::Ref<Weapon>& weapon : heroWeaponsContainer_.GetAllWeapons()) {
        // A weapon destroyed since it was added gives nullptr here and is skipped.
        if (Weapon* const held = weapon.Get()) {
            held->Enable();
        }
    }
}

} // namespace vexium
