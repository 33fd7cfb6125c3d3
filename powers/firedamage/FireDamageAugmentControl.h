#pragma once

#include "engine/core/Object.h"
#include "powers/augments/AugmentBase.h"
#include "powers/firedamage/FireDamageConfigSo.h"

#include <memory>
#include <utility>

namespace vexium {

class GotProjectileDamageEvent;
class HeroController;

// FireDamage: a hit may set the enemy on fire, bosses too, burning a share of the weapon's damage
// away over the burn's time.
class FireDamageAugmentControl : public AugmentBase {
public:
    void InitializeAugment() override;
    void UpdateAugment(int augmentLevel, bool containsSynergy) override;
    void ActivateAugment() override;
    void DeactivateAugment() override;

    // Template set-up.
    void SetFireDamageConfig(std::shared_ptr<const FireDamageConfigSo> config) {
        fireDamageConfig_ = std::move(config);
    }

    // The whole damage of one burn.
    float DamageAmount() const { return damageAmount_; }
    float ActivateChance() const { return activateChance_; }

private:
    void HandleEnemyGotHeroDamage(const GotProjectileDamageEvent& e);

    std::shared_ptr<const FireDamageConfigSo> fireDamageConfig_ =
        std::make_shared<const FireDamageConfigSo>();
    engine::Ref<HeroController> heroController_;
    float damageAmount_ = 0.0f;
    float activateChance_ = 0.0f;
    bool initialized_ = false;
};

} // namespace vexium
