#pragma once

#include "core/types/ItemTier.h"
#include "data/augments/AugmentClass.h"
#include "data/augments/AugmentStat.h"
#include "data/augments/AugmentType.h"

#include <string>
#include <vector>

namespace vexium {

// One augment's definition and progress. A value: reading one gives a copy, and a change is written
// back into the owner's list. Only Level and ShardsAmount are progress; the rest is the definition.
struct AugmentVariant {
    std::string Name;
    std::string Description;
    // The key of every lookup.
    AugmentType Type{};
    ItemTier Tier{};
    AugmentClass Class{};
    // 0 while locked; never above MaxLevel.
    int Level = 0;
    // The level from which the augment cannot be evolved any further.
    int MaxLevel = 0;
    int ShardsAmount = 0;
    std::vector<AugmentStat> Stats;

    bool operator==(const AugmentVariant&) const = default;

    template <class Archive> void Serialize(Archive& ar) {
        ar(Name, Description, Type, Tier, Class, Level, MaxLevel, ShardsAmount, Stats);
    }
};

} // namespace vexium
