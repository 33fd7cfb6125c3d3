#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace vexium {

// The energy figures remote settings may change: seconds per point, the regeneration's top and the
// gem price of a refill.
struct EnergySettings {
    int restoreTime = 0;
    int max = 0;
    int gemPrice = 0;
};

// Feature values that remote settings may change, with built-in defaults in "Settings/DataSettings".
// Fields a text leaves out keep 0; fields it adds are ignored.
struct DataSettings {
    static constexpr std::string_view kAssetPath = "Settings/DataSettings";

    EnergySettings energy;

    // Nothing, with an error logged, when the file is missing or not sound.
    static std::optional<DataSettings> Load(const engine::Resources& assets);
    // Throws engine::JsonFieldError for a field of the wrong kind or a value below 0.
    static DataSettings FromJson(const nlohmann::json& json);
    // The first field the game reads that the text leaves out ("energy.gemPrice"), or nothing.
    static std::optional<std::string> MissingField(const nlohmann::json& json);
};

} // namespace vexium
