/*
 * Equips the clone with its own instance of the hero's main hand weapon and lowers that instance's
 * damage. Initialize runs the whole path: EquipWeapon clears the old weapon, SpawnWeapon creates
 * and registers the new one, and ChangeWeaponDamageModifier then scales it. The weapon receives
 * this controller as its holder, so the ranges and mounts it asks for are the clone's and not the
 * hero's.
 */
#include "powers/destruction/HeroCloneWeaponsController.h"

#include "core/utilities/SceneObjectHelpers.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "hero/HeroController.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponSO.h"
#include "weapons/WeaponStatsController.h"

#include <vector>

namespace vexium {

void HeroCloneWeaponsController::Initialize(HeroController& heroController,
                                            std::shared_ptr<const DestructionFatalityConfigSo> config) {
    if (initialized_) {
        return;
    }
    damageModifier_ =
        config != nullptr ? config->DamageModifier() : DestructionFatalityConfigSo{}.DamageModifier();
    // The weapon is looked up this one time. A hero with an empty hand leaves the clone unarmed,
    // and the flag below still closes the set-up.
    const Weapon* const heroWeapon = heroController.MainHandWeapon();
    if (heroWeapon != nullptr && heroWeapon->WeaponData() != nullptr) {
        EquipWeapon(heroWeapon->WeaponData());
        // Has to follow the equip, because the damage is read from the clone's spawned weapon.
        ChangeWeaponDamageModifier();
    }
    initialized_ = true;
}

void HeroCloneWeaponsController::EquipWeapon(const std::shared_ptr<WeaponSO>& weaponSo) {
    DestroyChildren(parts_.shooterObj);
    // Emptied together with the shooter's children, so the container keeps no entry for a
    // destroyed weapon and the new one becomes item 0.
    heroWeaponsContainer_.ClearCollection();
    SpawnWeapon(weaponSo, {}, false, 0);
}

void HeroCloneWeaponsController::SpawnWeapon(const std::shared_ptr<WeaponSO>& weaponData,
                                             engine::Vector3 weaponPos, bool doubleWeapon, int weaponIndex) {
    engine::GameObject* const shooter = parts_.shooterObj.Get();
    if (shooter == nullptr || weaponData == nullptr || !weaponData->Weapon().IsValid()) {
        return;
    }
    engine::GameObject& object = GetWorld().Instantiate(weaponData->Weapon(), &shooter->GetTransform());
    Weapon* const weapon = object.GetComponent<Weapon>();
    if (weapon == nullptr) {
        engine::Log::Error("HeroCloneWeaponsController: the weapon template \"" +
                           weaponData->Weapon().Name() + "\" has no weapon");
        return;
    }
    // Must come before ChangeWeaponPos, which finds the weapon through the container and returns
    // early if the index is not there yet.
    heroWeaponsContainer_.AddWeapon(*weapon);
    ChangeWeaponPos(weaponIndex, weaponPos);
    if (WeaponStatsController* const stats = object.GetComponent<WeaponStatsController>()) {
        stats->InitStats();
    }
    // Passing this controller makes the weapon use the clone's range colliders, and the ammo
    // displays it gets are null.
    weapon->SetWeaponData(weaponData, *this, true, doubleWeapon, weaponIndex);
    weapon->Enable();
    weapon->RegisterClonedWeapon();
}

void HeroCloneWeaponsController::ChangeWeaponPos(int weaponIndex, engine::Vector3 weaponPos) {
    // An index past the end is ignored; the check covers the upper end only, so callers pass zero
    // or more.
    if (weaponIndex >= heroWeaponsContainer_.Count()) {
        return;
    }
    if (Weapon* const weapon = heroWeaponsContainer_.Item(weaponIndex)) {
        weapon->GetTransform().SetLocalPosition(weaponPos);
    }
}

// With a modifier of 0.6, a weapon damage of 12 gives 7.2 and so 7, while a damage of 1 gives 0.
int HeroCloneWeaponsController::CloneDamage(float damageModifier, int weaponDamage) {
    return static_cast<int>(damageModifier * static_cast<float>(weaponDamage));
}

// Takes the share from the damage the copy has at this moment, not from the hero's weapon, so
// Initialize calls it a single time after equipping.
void HeroCloneWeaponsController::ChangeWeaponDamageModifier() {
    if (heroWeaponsContainer_.Count() == 0) {
        return;
    }
    if (Weapon* const weapon = heroWeaponsContainer_.Item(0)) {
        weapon->ChangeWeaponData(CloneDamage(damageModifier_, weapon->Damage()), false, 0);
    }
}

} // namespace vexium
