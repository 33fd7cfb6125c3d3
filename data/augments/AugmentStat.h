#pragma once

#include <string>

namespace vexium {

// One line of an augment's stat block as the menus show it.
struct AugmentStat {
    std::string Name;
    // The value at augment level 1.
    float BaseValue = 0.0f;
    // The change per further level.
    float Multiplier = 0.0f;
    // Shown with a "%" sign.
    bool IsPercentage = false;

    bool operator==(const AugmentStat&) const = default;

    // The value shown for augment level `level`: BaseValue + Multiplier x (level - 1).
    float ValueAtLevel(int level) const { return BaseValue + Multiplier * static_cast<float>(level - 1); }

    template <class Archive> void Serialize(Archive& ar) { ar(Name, BaseValue, Multiplier, IsPercentage); }
};

} // namespace vexium
