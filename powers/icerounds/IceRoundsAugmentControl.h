/*
 * Holds the freeze augment's state: a shared config and the two numbers copied from its current
 * level.
 */
#pragma once

#include "powers/augments/AugmentBase.h"
#include "powers/icerounds/IceRoundsAugmentConfigSo.h"

#include <memory>
#include <utility>

namespace vexium {

class GotProjectileDamageEvent;

// IceRounds: a hit may freeze the enemy; bosses only when the tuning says so.
class IceRoundsAugmentControl : public AugmentBase {
public:
    void UpdateAugment(int augmentLevel, bool containsSynergy) override;
    void ActivateAugment() override;
    void DeactivateAugment() override;

    // Template set-up.
    void SetIceRoundsAugmentConfig(std::shared_ptr<const IceRoundsAugmentConfigSo> config) {
        iceRoundsAugmentConfig_ = std::move(config);
    }

    float StunDuration() const { return stunDuration_; }
    float FreezeChance() const { return freezeChance_; }

private:
    void HandleEnemyGotHeroDamage(const GotProjectileDamageEvent& e);

    // Starts as a default config, so the pointer can be dereferenced before the template set-up;
    // that config has no units and exempts bosses.
    std::shared_ptr<const IceRoundsAugmentConfigSo> iceRoundsAugmentConfig_ =
        std::make_shared<const IceRoundsAugmentConfigSo>();
    // In seconds; UpdateAugment overwrites this and the chance together, from the same unit.
    float stunDuration_ = 0.0f;
    float freezeChance_ = 0.0f;
};

} // namespace vexium
