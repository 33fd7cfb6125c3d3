#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "powers/augments/AugmentBase.h"
#include "powers/waiver/WaiverAugmentConfigSo.h"

#include <functional>
#include <memory>
#include <utility>

namespace vexium {

class WaiverEffectController;

// Waiver: after its level's cooldown it reports itself ready to the use loop; a use grows circles
// round the hero that turn the enemies inside them back. It deals no damage.
class WaiverAugmentControl : public AugmentBase {
public:
    void InitializeAugment() override;
    void UpdateAugment(int augmentLevel, bool containsSynergy) override;
    void ActivateAugment() override;
    void DeactivateAugment() override;
    bool IsAugmentReady() override;
    void UseAugment(const std::function<void(bool)>& completeCallback) override;

    void SetWaiverAugmentConfig(std::shared_ptr<const WaiverAugmentConfigSo> config) {
        waiverAugmentConfig_ = std::move(config);
    }
    void SetWaiverEffectController(WaiverEffectController& controller) {
        waiverEffectController_ = controller;
    }

    float Cooldown() const { return cooldown_; }

protected:
    void OnDisable() override;

private:
    void StartCooldown();
    engine::Routine CooldownRoutine();

    std::shared_ptr<const WaiverAugmentConfigSo> waiverAugmentConfig_ =
        std::make_shared<const WaiverAugmentConfigSo>();
    engine::Ref<WaiverEffectController> waiverEffectController_;
    engine::RoutineHandle cooldownRoutine_;
    float cooldown_ = 0.0f;
    bool readyToUse_ = false;
    bool activated_ = false;
    bool initialized_ = false;
};

} // namespace vexium
