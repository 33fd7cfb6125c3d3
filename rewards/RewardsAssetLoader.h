#pragma once

#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace vexium {

// Reads one data file of the run rewards through T::FromJson. A missing file, or one that FromJson
// refuses (it throws with the field and the reason), is logged as an error naming the file and
// gives nothing, so the caller runs without that table rather than on half of it.
template <class T> std::optional<T> LoadRewardsAsset(const engine::Resources& assets, std::string_view path) {
    const engine::JsonParseResult read = assets.ReadJson(path);
    if (!read.Ok()) {
        engine::Log::Error("Run rewards: could not be read: " + read.error);
        return std::nullopt;
    }
    try {
        return T::FromJson(*read.json);
    } catch (const std::exception& error) {
        engine::Log::Error("Run rewards: '" + engine::Resources::JsonFileOf(path) +
                           "' is refused: " + error.what());
        return std::nullopt;
    }
}

} // namespace vexium
