#pragma once

#include "core/types/ItemTier.h"
#include "data/augments/AugmentType.h"
#include "data/weapons/WeaponStat.h"
#include "data/weapons/WeaponType.h"

#include <string>
#include <vector>

namespace vexium {

// One weapon's definition and progress. A value: reading one gives a copy with its own lists, and a
// change is written back into the owner's list.
struct WeaponVariant {
    std::string Name;
    // The key of every lookup.
    WeaponType Type{};
    ItemTier Tier{};
    std::string Description;
    // 0 while locked; no upper bound.
    int Level = 0;
    // Never below 0; a locked weapon holds none (its first shard unlocks it).
    int ShardsAmount = 0;
    // Six slots: Closed (locked), None (open and empty) or the augment put in.
    std::vector<AugmentType> AugmentSlots;
    // Damage, AttackSpeed, CritChance, KnockBack.
    std::vector<WeaponStat> Stats;

    bool operator==(const WeaponVariant&) const = default;

    template <class Archive> void Serialize(Archive& ar) {
        ar(Name, Type, Tier, Description, Level, ShardsAmount, AugmentSlots, Stats);
    }
};

} // namespace vexium
