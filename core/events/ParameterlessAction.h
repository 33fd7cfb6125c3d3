#pragma once

#include "core/events/ListenerIdentity.h"
#include "core/events/ListenerToken.h"

#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace vexium {

// An event-bus listener that is told an event happened without receiving it: a member operation
// of an object, a free function, or any callable under an explicit token. Equal when made from
// the same object and operation (or function, or token).
class ParameterlessAction {
public:
    template <class Owner, class Base>
    ParameterlessAction(Owner* owner, void (Base::*operation)())
        : identity_(ListenerIdentity::OfMember(RequireOwner(owner), operation)),
          operation_([owner, operation] { (owner->*operation)(); }) {
        static_assert(std::is_base_of_v<Base, Owner>, "the operation must belong to the object's class");
    }

    ParameterlessAction(void (*function)()) // NOLINT: a function converts, as a delegate does
        : identity_(ListenerIdentity::OfFunction(function)), operation_(function) {}

    ParameterlessAction(const ListenerToken& token, std::function<void()> operation)
        : identity_(ListenerIdentity::OfToken(token)), operation_(std::move(operation)) {}

    void operator()() const { operation_(); }

    const ListenerIdentity& Identity() const { return identity_; }
    const std::function<void()>& Operation() const { return operation_; }

    bool operator==(const ParameterlessAction& other) const { return identity_ == other.identity_; }

private:
    template <class Owner> static Owner* RequireOwner(Owner* owner) {
        if (owner == nullptr) {
            throw std::invalid_argument("A listener of a member operation needs its object.");
        }
        return owner;
    }

    ListenerIdentity identity_;
    std::function<void()> operation_;
};

} // namespace vexium
