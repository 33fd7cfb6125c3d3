#pragma once

#include "engine/core/Object.h"
#include "weapons/ProjectileController.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace vexium {

// A count per hero bullet, for the powers that steer bullets. Bullets are held by reference, so a
// destroyed one is never mistaken for a later object; there are never more than the bullets in
// flight, so a list is quicker than a map.
class TrackedBullets {
public:
    bool Contains(const ProjectileController& bullet) const { return Find(bullet) != entries_.end(); }
    // The bullet's count, or nullptr when it is not tracked.
    int* CountOf(const ProjectileController& bullet) {
        const auto entry = Find(bullet);
        return entry != entries_.end() ? &entry->second : nullptr;
    }
    std::optional<int> Count(const ProjectileController& bullet) const {
        const auto entry = Find(bullet);
        return entry != entries_.end() ? std::optional<int>(entry->second) : std::nullopt;
    }
    void Set(ProjectileController& bullet, int count) {
        if (int* const existing = CountOf(bullet)) {
            *existing = count;
            return;
        }
        std::erase_if(entries_, [](const Entry& item) { return item.first.Get() == nullptr; });
        entries_.emplace_back(bullet, count);
    }
    void Remove(const ProjectileController& bullet) {
        std::erase_if(entries_, [&bullet](const Entry& item) { return item.first.Get() == &bullet; });
    }
    std::size_t Size() const { return entries_.size(); }

private:
    using Entry = std::pair<engine::Ref<ProjectileController>, int>;

    std::vector<Entry>::iterator Find(const ProjectileController& bullet) {
        return std::find_if(entries_.begin(), entries_.end(),
                            [&bullet](const Entry& item) { return item.first.Get() == &bullet; });
    }
    std::vector<Entry>::const_iterator Find(const ProjectileController& bullet) const {
        return std::find_if(entries_.begin(), entries_.end(),
                            [&bullet](const Entry& item) { return item.first.Get() == &bullet; });
    }

    std::vector<Entry> entries_;
};

} // namespace vexium
