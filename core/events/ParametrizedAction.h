#pragma once

#include "core/events/ListenerIdentity.h"
#include "core/events/ListenerToken.h"

#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace vexium {

// An event-bus listener that receives the event: a member operation of an object, a free
// function, or any callable under an explicit token. Equal when made from the same object and
// operation (or function, or token). A listener without an operation (a null function or an
// empty callable) is never registered, but still names its identity for a removal.
template <class T> class ParametrizedAction {
public:
    template <class Owner, class Base>
    ParametrizedAction(Owner* owner, void (Base::*operation)(const T&))
        : identity_(ListenerIdentity::OfMember(RequireOwner(owner), operation)),
          operation_([owner, operation](const T& event) { (owner->*operation)(event); }) {
        static_assert(std::is_base_of_v<Base, Owner>, "the operation must belong to the object's class");
    }

    ParametrizedAction(void (*function)(const T&)) // NOLINT: a function converts, as a delegate does
        : identity_(ListenerIdentity::OfFunction(function)), operation_(function) {}

    ParametrizedAction(const ListenerToken& token, std::function<void(const T&)> operation)
        : identity_(ListenerIdentity::OfToken(token)), operation_(std::move(operation)) {}

    void operator()(const T& event) const { operation_(event); }

    const ListenerIdentity& Identity() const { return identity_; }
    const std::function<void(const T&)>& Operation() const { return operation_; }

    bool operator==(const ParametrizedAction& other) const { return identity_ == other.identity_; }

private:
    template <class Owner> static Owner* RequireOwner(Owner* owner) {
        if (owner == nullptr) {
            throw std::invalid_argument("A listener of a member operation needs its object.");
        }
        return owner;
    }

    ListenerIdentity identity_;
    std::function<void(const T&)> operation_;
};

} // namespace vexium
