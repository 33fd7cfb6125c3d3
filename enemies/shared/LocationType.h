/*
 * Lists the location kinds with fixed numeric values and pairs each with its text through an
 * EnumNames specialisation.
 */
#pragma once

#include "core/utilities/EnumExtensions.h"

namespace vexium {

// The kind of a location; TreasureHunter is the arena of the Treasure Hunter mode.
enum class LocationType {
    Labs = 0,
    Estate = 1,
    Volcano = 2,
    Swamp = 3,
    Forest = 4,
    Village = 5,
    Highway = 6,
    City = 7,
    MilitaryBase = 8,
    TreasureHunter = 9,
};

// Every kind has one entry here, spelled like its enumerator, so a kind added or renamed above
// needs its entry changed too.
template <> struct EnumNames<LocationType> {
    static constexpr EnumNameEntry<LocationType> entries[] = {
        {LocationType::Labs, "Labs"},
        {LocationType::Estate, "Estate"},
        {LocationType::Volcano, "Volcano"},
        {LocationType::Swamp, "Swamp"},
        {LocationType::Forest, "Forest"},
        {LocationType::Village, "Village"},
        {LocationType::Highway, "Highway"},
        {LocationType::City, "City"},
        {LocationType::MilitaryBase, "MilitaryBase"},
        {LocationType::TreasureHunter, "TreasureHunter"},
    };
};

} // namespace vexium
