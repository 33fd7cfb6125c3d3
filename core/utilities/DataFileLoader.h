#pragma once

#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace vexium {

// Reads one data file through `parse` (T::FromJson unless given), which throws naming the field and
// the rule it breaks. A missing file, or one that the parse refuses, is logged as an error naming the
// file and gives nothing: the caller goes on with its documented default rather than with half of a
// table. `owner` starts the log line ("Evolve data").
template <class T, class Parse>
std::optional<T> LoadDataFile(const engine::Resources& assets, std::string_view path, std::string_view owner,
                              Parse&& parse) {
    const engine::JsonParseResult read = assets.ReadJson(path);
    if (!read.Ok()) {
        engine::Log::Error(std::string(owner) + ": could not be read: " + read.error);
        return std::nullopt;
    }
    try {
        return parse(*read.json);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string(owner) + ": '" + engine::Resources::JsonFileOf(path) +
                           "' is refused: " + error.what());
        return std::nullopt;
    }
}

template <class T>
std::optional<T> LoadDataFile(const engine::Resources& assets, std::string_view path,
                              std::string_view owner) {
    return LoadDataFile<T>(assets, path, owner, [](const nlohmann::json& json) { return T::FromJson(json); });
}

} // namespace vexium
