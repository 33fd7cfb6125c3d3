#pragma once

#include "core/utilities/EnumExtensions.h"
#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace vexium {

// Reads one data file of the run rewards through T::FromJson. A missing file, or one that FromJson
// refuses (it throws with the reason), is logged as an error naming the file and gives nothing, so
// the caller runs without that table rather than on half of it.
template <class T> std::optional<T> LoadRewardsAsset(const engine::Resources& assets, std::string_view path) {
    const std::optional<nlohmann::json> json = assets.LoadJson(path);
    if (!json) {
        engine::Log::Error("Run rewards: \"" + std::string(path) + "\" could not be read");
        return std::nullopt;
    }
    try {
        return T::FromJson(*json);
    } catch (const std::exception& error) {
        engine::Log::Error("Run rewards: \"" + std::string(path) + "\" is refused: " + error.what());
        return std::nullopt;
    }
}

// An enumeration value stored by name under `field`.
template <class E> E ParseEnumField(const nlohmann::json& json, const char* field) {
    return EnumExtensions::ParseEnum<E>(json.at(field).get<std::string>());
}

} // namespace vexium
