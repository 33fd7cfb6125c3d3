#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <typeindex>
#include <unordered_map>

namespace vexium {

// The single-instance component in use of each class, for one game instance. Entries hold an engine
// reference, so an instance that has been destroyed reads as absent.
class SingletonRegistry {
public:
    engine::Component* Find(std::type_index key) const {
        const auto it = instances_.find(key);
        return it != instances_.end() ? it->second.Get() : nullptr;
    }
    void Set(std::type_index key, engine::Component& instance) {
        instances_.insert_or_assign(key, &instance);
    }
    void Forget(std::type_index key) { instances_.erase(key); }

private:
    std::unordered_map<std::type_index, engine::Ref<engine::Component>> instances_;
};

} // namespace vexium
