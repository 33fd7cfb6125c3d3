#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "powers/augments/IAugment.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace vexium {

// The powers a run has spawned, one per type, in the order their types first joined. Each is a
// component held by reference, so one that was destroyed reads as absent.
template <typename Key> class SpawnedAugmentsMap {
public:
    // A second power of a type takes the first one's place, keeping its position.
    void Put(Key key, IAugment& augment) {
        const engine::Ref<engine::Component> component(dynamic_cast<engine::Component*>(&augment));
        const auto entry =
            std::ranges::find_if(entries_, [key](const auto& item) { return item.first == key; });
        if (entry != entries_.end()) {
            entry->second = component;
        } else {
            entries_.emplace_back(key, component);
        }
    }

    bool Contains(Key key) const {
        return std::ranges::any_of(entries_, [key](const auto& item) { return item.first == key; });
    }

    IAugment* Find(Key key) const {
        const auto entry =
            std::ranges::find_if(entries_, [key](const auto& item) { return item.first == key; });
        return entry != entries_.end() ? dynamic_cast<IAugment*>(entry->second.Get()) : nullptr;
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(entries_.size());
        for (const auto& item : entries_) {
            keys.push_back(item.first);
        }
        return keys;
    }

    void Clear() { entries_.clear(); }

private:
    std::vector<std::pair<Key, engine::Ref<engine::Component>>> entries_;
};

} // namespace vexium
