#pragma once

#include "core/events/ListenerToken.h"
#include "engine/core/Object.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace vexium {

// Who an event-bus listener is, so that it can be found again to be removed: the pair (object,
// operation) for a member operation, the function for a free function, the token otherwise. Two
// listeners made separately from the same pair are equal.
//
// A listener whose object is an engine object also watches that object's life: it reads as dead
// once the object is destroyed, and the bus then neither calls nor keeps it. A listener of any
// other object must be unregistered before its object goes away.
class ListenerIdentity {
public:
    template <class Owner, class Operation>
    requires std::is_member_function_pointer_v<Operation>
    static ListenerIdentity OfMember(const Owner* owner, Operation operation) {
        ListenerIdentity id(ObjectAddress(owner), typeid(Operation));
        id.StoreOperation(operation);
        if constexpr (std::is_base_of_v<engine::Object, Owner>) {
            if (owner != nullptr) {
                id.life_ = owner->LifeToken();
                id.watchesLife_ = true;
            }
        }
        return id;
    }

    template <class Function>
    requires std::is_function_v<Function>
    static ListenerIdentity OfFunction(Function* function) {
        ListenerIdentity id(nullptr, typeid(Function*));
        id.StoreOperation(function);
        return id;
    }

    static ListenerIdentity OfToken(const ListenerToken& token) {
        ListenerIdentity id(token.identity_.get(), typeid(ListenerToken));
        id.keepAlive_ = token.identity_; // the address stays unique while the listener exists
        id.life_ = token.life_;
        id.watchesLife_ = token.watchesLife_;
        return id;
    }

    // False once the watched object has been destroyed.
    bool IsAlive() const { return !watchesLife_ || !life_.Expired(); }

    bool operator==(const ListenerIdentity& other) const {
        return object_ == other.object_ && operationType_ == other.operationType_ &&
               operation_ == other.operation_;
    }

private:
    // Large enough for a member function pointer of any class on the compilers we build with.
    static constexpr std::size_t kOperationBytes = 4 * sizeof(void*);

    ListenerIdentity(const void* object, const std::type_info& operationType)
        : object_(object), operationType_(operationType) {}

    // The whole object's address, so that the same object is the same owner whichever of its
    // classes the caller names.
    template <class Owner> static const void* ObjectAddress(const Owner* owner) {
        if constexpr (std::is_polymorphic_v<Owner>) {
            return owner != nullptr ? dynamic_cast<const void*>(owner) : nullptr;
        } else {
            return static_cast<const void*>(owner);
        }
    }

    template <class Operation> void StoreOperation(Operation operation) {
        static_assert(sizeof(Operation) <= kOperationBytes);
        static_assert(std::is_trivially_copyable_v<Operation>);
        std::memcpy(operation_.data(), &operation, sizeof(Operation));
    }

    const void* object_;
    std::type_index operationType_;
    std::array<unsigned char, kOperationBytes> operation_{};
    std::shared_ptr<const int> keepAlive_;
    engine::LifeWatch life_;
    bool watchesLife_ = false;
};

} // namespace vexium
