#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace vexium {

// Evolve price factors: evolving a weapon or an augment from level L costs factor x (L + 1) coins.
// Read from "Data/Economy"; without it the hub holds no factors and no evolve badge lights.
struct EconomySO {
    static constexpr std::string_view kAssetPath = "Data/Economy";

    int weaponEvolveCoinsPriceMultiplier = 0;
    int augmentEvolveCoinsPriceMultiplier = 0;

    // Nothing, with an error logged, when the file is missing or not sound.
    static std::optional<EconomySO> Load(const engine::Resources& assets);
    // Throws engine::JsonFieldError for a missing field or a factor outside 1 to 1000000.
    static EconomySO FromJson(const nlohmann::json& json);
};

} // namespace vexium
