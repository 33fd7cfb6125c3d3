#pragma once

#include "data/augments/AugmentType.h"

namespace vexium {

// Told after each rise of a run augment's level, with the augment and its new level. The receivers
// are collected when a run starts.
class IOnAugmentIncrement {
public:
    virtual ~IOnAugmentIncrement() = default;
    virtual void OnAugmentIncrement(AugmentType augmentType, int level) = 0;
};

} // namespace vexium
