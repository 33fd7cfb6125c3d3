#pragma once

#include "data/evolve/LevelTreeStatLevels.h"

#include <string_view>

namespace vexium {

// The content of the evolve file: the perk levels and how many perk levels were ever bought.
struct SaveEvolveDataClass {
    static constexpr std::string_view kTypeName = "SaveEvolveDataClass";

    vexium::LevelTreeStatLevels LevelTreeStatLevels;
    // Perk levels of both kinds ever bought; read only by the file and the cloud copy.
    int UpgradeTimes = 0;

    bool operator==(const SaveEvolveDataClass&) const = default;

    template <class Archive> void Serialize(Archive& ar) { ar(LevelTreeStatLevels, UpgradeTimes); }
};

} // namespace vexium
