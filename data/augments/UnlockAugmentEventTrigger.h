#pragma once

#include "core/channels/HandlerEventChannel.h"
#include "data/augments/AugmentVariant.h"

#include <vector>

namespace vexium {

// The augments the weaponry page has just unlocked, as they were before (level 0), raised once per
// unlock pass; the augment-unlock popup shows them.
class UnlockAugmentEventTrigger : public HandlerEventChannel<std::vector<AugmentVariant>> {
public:
    void RaisedEvent(const std::vector<AugmentVariant>& e) { Raise(e); }
};

} // namespace vexium
