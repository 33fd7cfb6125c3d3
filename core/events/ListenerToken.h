#pragma once

#include "engine/core/Object.h"

#include <memory>

namespace vexium {

// The explicit identity of an event-bus listener that is not a member operation of an object (a
// lambda or any other callable): register and unregister with copies of the same token. A token
// made for an engine object also carries that object's life, so its listeners are never called
// once the object is destroyed.
class ListenerToken {
public:
    // A new identity, equal only to its own copies.
    ListenerToken() : identity_(std::make_shared<const int>(0)) {}
    // A new identity whose listeners die with `lifeOwner`.
    explicit ListenerToken(const engine::Object& lifeOwner)
        : identity_(std::make_shared<const int>(0)), life_(lifeOwner.LifeToken()), watchesLife_(true) {}

    bool operator==(const ListenerToken& other) const { return identity_ == other.identity_; }

private:
    friend class ListenerIdentity;

    std::shared_ptr<const int> identity_;
    engine::LifeWatch life_;
    bool watchesLife_ = false;
};

} // namespace vexium
