#pragma once

#include "core/events/ListenerIdentity.h"
#include "core/events/ListenerToken.h"

#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace vexium {

// One entry of a multicast callback list: a member operation of an object, a free function, or any
// callable under an explicit token. Two handlers are equal when made from the same object and
// operation (or function, or token), so a handler made afresh from the same pair removes the one
// added earlier. A handler of an engine object (or under a token made for one) reads as dead once
// that object is destroyed, and is then never called.
template <class... Args> class MulticastHandler {
public:
    // The operation may take its arguments in any form they convert to (a record by value or by
    // const reference).
    template <class Owner, class Base, class... Params>
    requires std::is_base_of_v<Base, Owner> && std::is_invocable_v<void (Base::*)(Params...), Owner*, Args...>
    MulticastHandler(Owner* owner, void (Base::*operation)(Params...))
        : identity_(ListenerIdentity::OfMember(RequireOwner(owner), operation)),
          operation_([owner, operation](Args... args) { (owner->*operation)(args...); }) {}

    MulticastHandler(void (*function)(Args...)) // NOLINT: a function converts, as a delegate does
        : identity_(ListenerIdentity::OfFunction(function)), operation_(function) {}

    MulticastHandler(const ListenerToken& token, std::function<void(Args...)> operation)
        : identity_(ListenerIdentity::OfToken(token)), operation_(std::move(operation)) {}

    void operator()(Args... args) const { operation_(args...); }

    const ListenerIdentity& Identity() const { return identity_; }
    bool IsAlive() const { return identity_.IsAlive(); }
    // False for a null function or an empty callable: such a handler is never added.
    bool HasOperation() const { return static_cast<bool>(operation_); }

    bool operator==(const MulticastHandler& other) const { return identity_ == other.identity_; }

private:
    template <class Owner> static Owner* RequireOwner(Owner* owner) {
        if (owner == nullptr) {
            throw std::invalid_argument("A handler of a member operation needs its object.");
        }
        return owner;
    }

    ListenerIdentity identity_;
    std::function<void(Args...)> operation_;
};

} // namespace vexium
