#include "core/fsm/FSMOwner.h"

#include "engine/core/TypeName.h"

#include <stdexcept>

namespace vexium {

void* FSMOwner::ProvideThing(const std::type_info& type, Lookup lookup) {
    const std::type_index key(type);
    if (const auto it = cachedThings_.find(key); it != cachedThings_.end()) {
        return it->second;
    }
    void* found = lookup(GetGameObject());
    if (found == nullptr) {
        throw std::runtime_error("Cannot provide " + engine::ShortTypeName(type));
    }
    cachedThings_.emplace(key, found);
    return found;
}

} // namespace vexium
