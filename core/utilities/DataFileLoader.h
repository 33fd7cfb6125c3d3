#pragma once

#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace vexium {

// Who reads a data file, as its error lines tell it: the owner that starts the line ("Puddles") and,
// where it helps whoever reads the log, what the game does without the file ("the puddles hurt
// nobody"), which ends it. Passed for the length of one load only.
struct DataFileOwner {
    DataFileOwner(const char* ownerName)
        : name(ownerName) {} // NOLINT: implicit, most owners are a name alone
    DataFileOwner(std::string_view ownerName, std::string_view goesOnWithout)
        : name(ownerName), without(goesOnWithout) {}

    std::string_view name;
    std::string_view without;

    std::string Line(const std::string& problem) const {
        std::string line = std::string(name) + ": " + problem;
        if (!without.empty()) {
            line += "; ";
            line += without;
        }
        return line;
    }
};

// Reads one data file through `parse` (T::FromJson unless given), which throws naming the field and
// the rule it breaks. A missing file, or one that the parse refuses, is logged as an error naming the
// file and gives nothing: the caller goes on with its documented default rather than with half of a
// table. Every data file of the game is read through here, so that a bad one reads the same in the log
// whichever owner it has.
template <class T, class Parse>
std::optional<T> LoadDataFile(const engine::Resources& assets, std::string_view path,
                              const DataFileOwner& owner, Parse&& parse) {
    const engine::JsonParseResult read = assets.ReadJson(path);
    if (!read.Ok()) {
        engine::Log::Error(owner.Line("could not be read: " + read.error));
        return std::nullopt;
    }
    try {
        return parse(*read.json);
    } catch (const std::exception& error) {
        engine::Log::Error(
            owner.Line("'" + engine::Resources::JsonFileOf(path) + "' is refused: " + error.what()));
        return std::nullopt;
    }
}

template <class T>
std::optional<T> LoadDataFile(const engine::Resources& assets, std::string_view path,
                              const DataFileOwner& owner) {
    return LoadDataFile<T>(assets, path, owner, [](const nlohmann::json& json) { return T::FromJson(json); });
}

} // namespace vexium
