#pragma once

#include "engine/core/GameObject.h"

#include <typeindex>
#include <typeinfo>

namespace vexium {

// Hands a state machine's states the components of their owner, by class.
class IProvideThings {
public:
    virtual ~IProvideThings() = default;

    // The thing registered or found under class T. Fails with "Cannot provide {T}" when there is none.
    template <class T> T& GetThing() {
        return *static_cast<T*>(ProvideThing(
            typeid(T), [](engine::GameObject& owner) -> void* { return owner.GetComponent<T>(); }));
    }

protected:
    using Lookup = void* (*)(engine::GameObject& owner);
    // Returns the object kept under `type` (as the T* it was stored as), looking it up once with `lookup`.
    virtual void* ProvideThing(const std::type_info& type, Lookup lookup) = 0;
};

} // namespace vexium
