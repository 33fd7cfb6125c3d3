#pragma once

#include "engine/core/Object.h"
#include "powers/augments/AugmentBase.h"
#include "powers/ricochet/RicochetAugmentConfigSo.h"

#include <memory>
#include <utility>

namespace vexium {

class HeroProjectileDealtDamageEvent;
class HeroProjectileSpawnEvent;
class RicochetAugmentBulletsControl;

// Ricochet: the hero's bullets bounce from enemy to enemy. Holds the level's values and hands the
// bullets to its bullets control; never ready, it acts through its listeners only.
class RicochetAugmentControl : public AugmentBase {
public:
    void InitializeAugment() override;
    void UpdateAugment(int augmentLevel, bool containsSynergy) override;
    void ActivateAugment() override;
    void DeactivateAugment() override;

    // Template set-up.
    void SetRicochetAugmentConfig(std::shared_ptr<const RicochetAugmentConfigSo> config) {
        ricochetAugmentConfig_ = std::move(config);
    }
    void SetRicochetAugmentBulletsControl(RicochetAugmentBulletsControl& bulletsControl) {
        ricochetAugmentBulletsControl_ = bulletsControl;
    }

    int RicochetEnemiesAmount() const { return ricochetEnemiesAmount_; }
    float RicochetDamageModifier() const { return ricochetDamageModifier_; }

private:
    void HandleProjectileDealtDamage(const HeroProjectileDealtDamageEvent& e);
    void HandleHeroProjectileSpawn(const HeroProjectileSpawnEvent& e);

    std::shared_ptr<const RicochetAugmentConfigSo> ricochetAugmentConfig_ =
        std::make_shared<const RicochetAugmentConfigSo>();
    engine::Ref<RicochetAugmentBulletsControl> ricochetAugmentBulletsControl_;
    int ricochetEnemiesAmount_ = 0;
    float ricochetDamageModifier_ = 0.0f;
    bool initialized_ = false;
};

} // namespace vexium
