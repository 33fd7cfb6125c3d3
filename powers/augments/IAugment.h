#pragma once

#include "powers/augments/AugmentUsageType.h"

#include <functional>

namespace vexium {

// The contract of every run power, augments and fatalities alike.
class IAugment {
public:
    virtual ~IAugment() = default;

    virtual AugmentUsageType GetAugmentUsageType() const = 0;
    // One-time set-up after the object is created.
    virtual void InitializeAugment() = 0;
    // Applies the values of a weaponry level.
    virtual void UpdateAugment(int augmentLevel, bool containsSynergy) = 0;
    virtual void ActivateAugment() = 0;
    virtual void DeactivateAugment() = 0;
    virtual bool IsAugmentReady() = 0;
    // `completeCallback` may be empty.
    virtual void UseAugment(const std::function<void(bool)>& completeCallback) = 0;
};

} // namespace vexium
