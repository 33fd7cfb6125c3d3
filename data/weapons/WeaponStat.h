#pragma once

#include "data/weapons/WeaponStatsType.h"

#include <string>

namespace vexium {

// One upgradable stat of a weapon and its upgrade level (1 at the start).
struct WeaponStat {
    std::string Name;
    WeaponStatsType Type{};
    int Level = 0;

    bool operator==(const WeaponStat&) const = default;

    template <class Archive> void Serialize(Archive& ar) { ar(Name, Type, Level); }
};

} // namespace vexium
