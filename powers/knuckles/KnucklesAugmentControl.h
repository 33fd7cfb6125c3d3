#pragma once

#include "engine/core/Object.h"
#include "powers/augments/AugmentBase.h"
#include "powers/knuckles/KnucklesAugmentConfigSo.h"

#include <memory>
#include <utility>

namespace vexium {

class HeroController;
class HeroGotEnemyMeleeDamageEvent;
class KnucklesAugmentEffectControl;

// Knuckles: every enemy that makes a contact attack on the hero takes the level's damage back,
// whether or not the attack hurts, and a fist shows. Never ready; it acts through its listener.
class KnucklesAugmentControl : public AugmentBase {
public:
    void InitializeAugment() override;
    void UpdateAugment(int augmentLevel, bool containsSynergy) override;
    void ActivateAugment() override;
    void DeactivateAugment() override;

    // Template set-up.
    void SetKnucklesAugmentConfig(std::shared_ptr<const KnucklesAugmentConfigSo> config) {
        knucklesAugmentConfig_ = std::move(config);
    }
    void SetKnucklesAugmentEffectControl(KnucklesAugmentEffectControl& effect) {
        knucklesAugmentEffectControl_ = effect;
    }

    int KnucklesDamageAmount() const { return knucklesDamageAmount_; }

private:
    void HandleGotHeroMeleeDamageEvent(const HeroGotEnemyMeleeDamageEvent& e);

    std::shared_ptr<const KnucklesAugmentConfigSo> knucklesAugmentConfig_ =
        std::make_shared<const KnucklesAugmentConfigSo>();
    engine::Ref<KnucklesAugmentEffectControl> knucklesAugmentEffectControl_;
    engine::Ref<HeroController> heroController_;
    int knucklesDamageAmount_ = 0;
    bool initialized_ = false;
};

} // namespace vexium
