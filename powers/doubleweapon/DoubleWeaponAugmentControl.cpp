/*
 * Turns the level's share into a damage number and gives it to the hero as an extra weapon.
 * InitializeAugment takes the hero, UpdateAugment computes the damage from it, and ActivateAugment
 * passes on the last computed value, so they are meant to run in that order.
 */
#include "powers/doubleweapon/DoubleWeaponAugmentControl.h"

#include "hero/HeroController.h"
#include "powers/augments/AugmentRules.h"

#include <cmath>

namespace vexium {

void DoubleWeaponAugmentControl::InitializeAugment() {
    if (initialized_) {
        return;
    }
    heroController_.Reset(AugmentRules::ActiveHero());
    initialized_ = true;
}

// A share of 0.5 on a base damage of 25 gives 12.5, floored to 12.
int DoubleWeaponAugmentControl::SecondWeaponDamage(float share, int baseDamage) {
    return static_cast<int>(std::floor(share * static_cast<float>(baseDamage)));
}

void DoubleWeaponAugmentControl::UpdateAugment(int augmentLevel, bool /*containsSynergy*/) {
    const float* const share = AugmentRules::LevelUnit(doubleWeaponConfig_->Units(), augmentLevel);
    // With no unit for the level, the damage computed earlier stays.
    if (share == nullptr) {
        return;
    }
    weaponDamage_ = SecondWeaponDamage(*share, AugmentRules::AugmentBaseDamage(heroController_.Get()));
}

void DoubleWeaponAugmentControl::ActivateAugment() {
    if (!initialized_) {
        return;
    }
    if (HeroController* const hero = heroController_.Get()) {
        hero->EquipAdditionalWeapon(weaponDamage_);
    }
}

} // namespace vexium
