#pragma once

#include "core/events/IObserverEvent.h"

namespace vexium {

// The Shield augment grants a shield of this many points (a share of the hero's maximum health).
class AddShieldEvent : public IObserverEvent {
public:
    explicit AddShieldEvent(int shieldValue) : shieldValue_(shieldValue) {}

    int ShieldValue() const { return shieldValue_; }

private:
    int shieldValue_;
};

} // namespace vexium
