#pragma once

#include "data/augments/AugmentType.h"
#include "engine/core/Object.h"
#include "powers/augments/AugmentBase.h"
#include "powers/penetrate/PenetrateAugmentConfigSo.h"

#include <memory>
#include <utility>
#include <vector>

namespace vexium {

class ActiveAugmentsCollectionChangedEvent;
class HeroController;
class HeroProjectileDealtDamageEvent;
class HeroProjectileSpawnEvent;
class PenetrateAugmentBulletsControl;

// Penetrate: the hero's bullets pass through enemies; with Ricochet in the run, each bounce releases
// a piercing bullet instead. Holds the level's values and follows the run's augments to know which
// mode it is in; never ready, it acts through its listeners only.
class PenetrateAugmentControl : public AugmentBase {
public:
    void InitializeAugment() override;
    void UpdateAugment(int augmentLevel, bool containsSynergy) override;
    void ActivateAugment() override;
    void DeactivateAugment() override;

    // Template set-up.
    void SetPenetrateAugmentConfig(std::shared_ptr<const PenetrateAugmentConfigSo> config) {
        penetrateAugmentConfig_ = std::move(config);
    }
    void SetPenetrateAugmentBulletsControl(PenetrateAugmentBulletsControl& bulletsControl) {
        penetrateAugmentBulletsControl_ = bulletsControl;
    }

    int PenetrateTargetsAmount() const { return penetrateTargetsAmount_; }
    int PenetrateDamage() const { return penetrateDamage_; }
    bool UseDuplicateBulletsMode() const { return useDuplicateBulletsMode_; }

private:
    void RefreshAugmentsCollection(const std::vector<AugmentType>& activeAugments);
    void HandleActiveAugmentsCollectionChangedEvent(const ActiveAugmentsCollectionChangedEvent& e);
    void HandleHeroDealtDamageEvent(const HeroProjectileDealtDamageEvent& e);
    void HandleHeroProjectileSpawn(const HeroProjectileSpawnEvent& e);
    void PassParameters();

    engine::Ref<PenetrateAugmentBulletsControl> penetrateAugmentBulletsControl_;
    std::shared_ptr<const PenetrateAugmentConfigSo> penetrateAugmentConfig_ =
        std::make_shared<const PenetrateAugmentConfigSo>();
    engine::Ref<HeroController> heroController_;
    int penetrateTargetsAmount_ = 0;
    int penetrateDamage_ = 0;
    bool useDuplicateBulletsMode_ = false;
    bool initialized_ = false;
};

} // namespace vexium
