#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "rewards/ICollectableDroppable.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace vexium {

// A set of collectable pickups that tells a pickup whose object has been destroyed from a live
// one: each entry holds the pickup's component by an engine reference, and a pickup that is gone
// reads as absent and is dropped when met. Entries keep the order in which they were added until
// one is removed (the last entry then takes its place).
class TrackedDroppables {
public:
    // False when the pickup is tracked already.
    bool Add(ICollectableDroppable& droppable) {
        if (const auto found = index_.find(&droppable); found != index_.end()) {
            Entry& entry = entries_[found->second];
            if (entry.owner.Get() != nullptr) {
                return false;
            }
            // A destroyed pickup whose place a new one took.
            entry.owner = engine::Ref<engine::Component>(droppable.DroppableComponent());
            return true;
        }
        index_.emplace(&droppable, entries_.size());
        entries_.push_back(Entry{engine::Ref<engine::Component>(droppable.DroppableComponent()), &droppable});
        return true;
    }
    bool Remove(const ICollectableDroppable& droppable) {
        const auto found = index_.find(&droppable);
        if (found == index_.end()) {
            return false;
        }
        const std::size_t at = found->second;
        index_.erase(found);
        if (at + 1 != entries_.size()) {
            entries_[at] = entries_.back();
            index_[entries_[at].droppable] = at;
        }
        entries_.pop_back();
        return true;
    }
    bool Contains(const ICollectableDroppable& droppable) const { return index_.contains(&droppable); }
    void Clear() {
        entries_.clear();
        index_.clear();
    }
    std::size_t Count() const { return entries_.size(); }

    // The live pickups, in order, into `out` (emptied first); pickups that are gone are dropped.
    void Snapshot(std::vector<ICollectableDroppable*>& out) {
        out.clear();
        for (std::size_t i = 0; i < entries_.size();) {
            if (entries_[i].owner.Get() == nullptr) {
                Remove(*entries_[i].droppable);
                continue;
            }
            out.push_back(entries_[i].droppable);
            ++i;
        }
    }

private:
    struct Entry {
        engine::Ref<engine::Component> owner;
        // Valid while `owner` is.
        ICollectableDroppable* droppable;
    };

    std::vector<Entry> entries_;
    std::unordered_map<const ICollectableDroppable*, std::size_t> index_;
};

} // namespace vexium
