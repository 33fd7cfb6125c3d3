#pragma once

#include "engine/core/Component.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The components that may handle one frame hook, in the order they were enabled. Each component
// remembers its place, so joining and leaving cost nothing; a leaver leaves a hole that Compact
// closes once no pass is under way.
class HookList {
public:
    explicit HookList(ComponentHook hook) : hook_(hook) {}

    ComponentHook Hook() const { return hook_; }
    std::size_t Size() const { return items_.size(); }
    // Components on the list, holes left out.
    std::size_t Count() const { return count_; }
    Component* At(std::size_t i) const { return items_[i]; }

    void Add(Component& c, std::uint32_t& slot) {
        slot = static_cast<std::uint32_t>(items_.size());
        items_.push_back(&c);
        ++count_;
    }
    void Remove(std::uint32_t& slot) {
        if (slot != kNoHookSlot) {
            items_[slot] = nullptr;
            slot = kNoHookSlot;
            holes_ = true;
            --count_;
        }
    }
    // Closes the holes; `slotOf` gives a component's place on this list.
    template <class SlotOf> void Compact(SlotOf&& slotOf) {
        if (!holes_) {
            return;
        }
        std::size_t kept = 0;
        for (Component* c : items_) {
            if (c != nullptr) {
                slotOf(*c) = static_cast<std::uint32_t>(kept);
                items_[kept++] = c;
            }
        }
        items_.resize(kept);
        // Most components learn on their first frame that they do not handle a hook: a list that
        // held a whole crowd for one frame gives back what it no longer needs.
        if (4 * kept < items_.capacity()) {
            items_.shrink_to_fit();
        }
        holes_ = false;
    }

private:
    ComponentHook hook_;
    std::vector<Component*> items_;
    std::size_t count_ = 0;
    bool holes_ = false;
};

} // namespace engine
