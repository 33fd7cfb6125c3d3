#pragma once

#include "engine/persist/JsonValue.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace vexium {

// How often a chest appears in a run of the normal game mode.
class ChestDroppableSO {
public:
    static constexpr std::string_view kAssetPath = "Loot/Chest";

    ChestDroppableSO() = default;
    explicit ChestDroppableSO(int spawnInterval) : spawnInterval_(spawnInterval) {}

    static ChestDroppableSO FromJson(const nlohmann::json& json) {
        // A chest every frame, or never, is no timer.
        return ChestDroppableSO(engine::JsonValue(json)["spawnInterval"].IntIn(1, 3600));
    }

    // Seconds of game time between chests.
    int SpawnInterval() const { return spawnInterval_; }

private:
    int spawnInterval_ = 60;
};

} // namespace vexium
