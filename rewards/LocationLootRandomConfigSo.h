/*
 * Holds the two radii of the drop ring, with usable defaults and a JSON reader that keeps them in
 * order.
 */
#pragma once

#include "engine/persist/JsonValue.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace vexium {

// How far from a dead enemy its drops land: between the two radii.
struct LocationLootRandomConfigSo {
    static constexpr std::string_view kAssetPath = "Loot/DropZone";

    float minSpawnRadius = 0.25f;
    float dropLootRadius = 1.0f;

    float MinSpawnRadius() const { return minSpawnRadius; }
    float DropLootRadius() const { return dropLootRadius; }

    static LocationLootRandomConfigSo FromJson(const nlohmann::json& json) {
        const engine::JsonValue root(json);
        LocationLootRandomConfigSo config;
        config.minSpawnRadius = root["minSpawnRadius"].FloatIn(0.0f, 100.0f);
        // The inner radius just read is the lower bound, so it must be read first: after a
        // minSpawnRadius of 2, a dropLootRadius of 1.5 is out of range, while 2 gives a ring of no
        // width.
        config.dropLootRadius = root["dropLootRadius"].FloatIn(config.minSpawnRadius, 100.0f);
        return config;
    }
};

} // namespace vexium
