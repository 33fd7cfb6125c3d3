/*
 * Declares the run power that listens for projectile hits and slows the enemy by chance, holding
 * the current level's values between UpdateAugment calls.
 */
#pragma once

#include "powers/augments/AugmentBase.h"
#include "powers/bonebreaker/BoneBreakerConfigSo.h"

#include <memory>
#include <utility>

namespace vexium {

class GotProjectileDamageEvent;

// BoneBreaker: a hit may slow the enemy, bosses too.
class BoneBreakerAugmentControl : public AugmentBase {
public:
    void UpdateAugment(int augmentLevel, bool containsSynergy) override;
    void ActivateAugment() override;
    void DeactivateAugment() override;

    // Template set-up.
    void SetBreakerConfig(std::shared_ptr<const BoneBreakerConfigSo> config) {
        breakerConfig_ = std::move(config);
    }

    float SlowEffect() const { return slowEffect_; }
    float SlowChance() const { return slowChance_; }

private:
    void HandleEnemyGotHeroDamage(const GotProjectileDamageEvent& e);

    // Starts as a default config, so the pointer can be read before the template sets one.
    std::shared_ptr<const BoneBreakerConfigSo> breakerConfig_ = std::make_shared<const BoneBreakerConfigSo>();
    // Both values stay 0 until UpdateAugment finds a unit for its level.
    float slowEffect_ = 0.0f;
    float slowChance_ = 0.0f;
};

} // namespace vexium
