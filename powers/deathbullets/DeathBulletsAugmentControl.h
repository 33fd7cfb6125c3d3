#pragma once

#include "engine/core/Object.h"
#include "powers/augments/AugmentBase.h"
#include "powers/deathbullets/DeathBulletsConfigSo.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Random;
} // namespace engine

namespace vexium {

class EnemyDiedEvent;
class HeroController;

// DeathBullets: when an enemy dies an ordinary death, by chance a few fake bullets of the first
// weapon fly out of the corpse in spread-out directions. Never ready; it acts through its listener.
class DeathBulletsAugmentControl : public AugmentBase {
public:
    void InitializeAugment() override;
    void UpdateAugment(int augmentLevel, bool containsSynergy) override;
    void ActivateAugment() override;
    void DeactivateAugment() override;

    void SetDeathBulletsConfig(std::shared_ptr<const DeathBulletsConfigSo> config) {
        deathBulletsConfig_ = std::move(config);
    }

    float ProcChance() const { return procChance_; }
    // Kept unrounded; a bullet carries it truncated.
    float DamageAmount() const { return damageAmount_; }

    // The bullets' angles in degrees: the first anywhere in [0, 359.9], each next one a draw in
    // [minAngleDistance, 360 / count] past the one before. Angles past 360 stay as they are.
    static std::vector<float> SpreadAngles(engine::Random& random, int count, float minAngleDistance);

private:
    void HandleEnemyDied(const EnemyDiedEvent& e);

    std::shared_ptr<const DeathBulletsConfigSo> deathBulletsConfig_ =
        std::make_shared<const DeathBulletsConfigSo>();
    engine::Ref<HeroController> heroController_;
    float procChance_ = 0.0f;
    float damageAmount_ = 0.0f;
    bool initialized_ = false;
};

} // namespace vexium
