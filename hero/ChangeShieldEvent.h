#pragma once

#include "core/events/IObserverEvent.h"

namespace vexium {

// The hero's shield was set or took damage; the shield bar shows ShieldValue over MaxShieldValue.
class ChangeShieldEvent : public IObserverEvent {
public:
    ChangeShieldEvent(int shieldValue, int maxShieldValue)
        : shieldValue_(shieldValue), maxShieldValue_(maxShieldValue) {}

    int ShieldValue() const { return shieldValue_; }
    int MaxShieldValue() const { return maxShieldValue_; }

private:
    int shieldValue_;
    int maxShieldValue_;
};

} // namespace vexium
