#pragma once

#include "core/events/MulticastEvent.h"

#include <utility>

namespace vexium {

// The hero's own weapon started its cooldown: (cooldown time, weapon slot index), with no sender.
// The callback list is reached only through AddListener and RemoveListener.
class EventWeaponCooldown {
public:
    using EventType = MulticastEvent<float, int>;

    EventWeaponCooldown() = default;
    EventWeaponCooldown(const EventWeaponCooldown&) = delete;
    EventWeaponCooldown& operator=(const EventWeaponCooldown&) = delete;

    // The forms of MulticastEvent::AddListener and RemoveListener.
    template <class... A> void AddListener(A&&... handler) {
        event_.AddListener(std::forward<A>(handler)...);
    }
    template <class... A> void RemoveListener(A&&... handler) {
        event_.RemoveListener(std::forward<A>(handler)...);
    }

    void RaiseEvent(float attackSpeed, int weaponIndex) { event_.Invoke(attackSpeed, weaponIndex); }

private:
    EventType event_;
};

} // namespace vexium
