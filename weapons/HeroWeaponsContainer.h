#pragma once

#include "engine/core/Object.h"
#include "weapons/Weapon.h"

#include <vector>

namespace vexium {

// The weapons a holder holds, in order: item 0 is the main-hand weapon, item 1 the second copy. It
// only refers to them; they are scene objects under the holder's weapon holder.
class HeroWeaponsContainer {
public:
    int Count() const { return static_cast<int>(weaponsCollection_.size()); }
    // The weapon at the index, or nullptr once it has been destroyed; an index outside the list
    // throws std::out_of_range.
    Weapon* Item(int index) const { return weaponsCollection_.at(static_cast<std::size_t>(index)).Get(); }
    void AddWeapon(Weapon& weaponToAdd) { weaponsCollection_.emplace_back(weaponToAdd); }
    void ClearCollection() { weaponsCollection_.clear(); }
    const std::vector<engine::Ref<Weapon>>& GetAllWeapons() const { return weaponsCollection_; }

private:
    std::vector<engine::Ref<Weapon>> weaponsCollection_;
};

} // namespace vexium
