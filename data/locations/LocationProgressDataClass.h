#pragma once

#include "core/saving/ISaveSerializable.h"
#include "data/locations/LocationDataClass.h"

#include <string_view>
#include <vector>

namespace vexium {

// The locations progress as saved.
struct LocationProgressDataClass : ISaveSerializable {
    static constexpr std::string_view kTypeName = "LocationProgressDataClass";

    int ActiveLocationIndex = 0;
    std::vector<LocationDataClass> LocationData;
    int TreasureHunterLevel = 0;
    int TreasureHunterBestScore = 0;

    bool operator==(const LocationProgressDataClass&) const = default;

    template <class Archive> void Serialize(Archive& ar) {
        ar(ActiveLocationIndex, LocationData, TreasureHunterLevel, TreasureHunterBestScore);
    }
};

} // namespace vexium
