#pragma once

#include "engine/core/Object.h"
#include "powers/augments/AugmentBase.h"
#include "powers/doubleweapon/DoubleWeaponConfigSo.h"

#include <memory>
#include <utility>

namespace vexium {

class HeroController;

// DoubleWeapon: the hero takes a second copy of its weapon, with a damage of its own, for the rest
// of the run.
class DoubleWeaponAugmentControl : public AugmentBase {
public:
    static constexpr int DefaultDamage = 60;

    void InitializeAugment() override;
    void UpdateAugment(int augmentLevel, bool containsSynergy) override;
    // Equips the second weapon; nothing while the hero does not hold exactly one.
    void ActivateAugment() override;
    // The second weapon stays until the hero is destroyed.
    void DeactivateAugment() override {}

    // Template set-up.
    void SetDoubleWeaponConfig(std::shared_ptr<const DoubleWeaponConfigSo> config) {
        doubleWeaponConfig_ = std::move(config);
    }

    int WeaponDamage() const { return weaponDamage_; }
    // The second weapon's damage: the share of the base damage, floored.
    static int SecondWeaponDamage(float share, int baseDamage);

private:
    std::shared_ptr<const DoubleWeaponConfigSo> doubleWeaponConfig_ =
        std::make_shared<const DoubleWeaponConfigSo>();
    engine::Ref<HeroController> heroController_;
    int weaponDamage_ = 0;
    bool initialized_ = false;
};

} // namespace vexium
