#pragma once

#include "engine/core/Component.h"
#include "powers/augments/IAugment.h"

namespace vexium {

// The base of the run powers' components: set-up and levels do nothing, a power is never ready,
// and using it only answers false.
class AugmentBase : public engine::Component, public IAugment {
public:
    AugmentUsageType GetAugmentUsageType() const final { return augmentUsageType_; }
    void InitializeAugment() override {}
    void UpdateAugment(int /*augmentLevel*/, bool /*containsSynergy*/) override {}
    bool IsAugmentReady() override { return false; }
    void UseAugment(const std::function<void(bool)>& completeCallback) override {
        if (completeCallback) {
            completeCallback(false);
        }
    }

    // Template set-up.
    void SetAugmentUsageType(AugmentUsageType usage) { augmentUsageType_ = usage; }

private:
    AugmentUsageType augmentUsageType_ = AugmentUsageType::SingleUse;
};

} // namespace vexium
