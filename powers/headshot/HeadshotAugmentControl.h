#pragma once

#include "powers/augments/AugmentBase.h"
#include "powers/headshot/HeadshotAugmentConfigSo.h"

#include <memory>
#include <utility>

namespace vexium {

class GotProjectileDamageEvent;

// Headshot: a hit may kill an ordinary enemy outright; bosses, mini-bosses, elites and the enemies
// spared by game events are never struck so.
class HeadshotAugmentControl : public AugmentBase {
public:
    void UpdateAugment(int augmentLevel, bool containsSynergy) override;
    void ActivateAugment() override;
    void DeactivateAugment() override;

    // Template set-up.
    void SetHeadshotAugmentConfig(std::shared_ptr<const HeadshotAugmentConfigSo> config) {
        headshotAugmentConfig_ = std::move(config);
    }

    float HeadshotChance() const { return headshotChance_; }

private:
    void HandleEnemyGotHeroDamage(const GotProjectileDamageEvent& e);

    std::shared_ptr<const HeadshotAugmentConfigSo> headshotAugmentConfig_ =
        std::make_shared<const HeadshotAugmentConfigSo>();
    float headshotChance_ = 0.0f;
};

} // namespace vexium
