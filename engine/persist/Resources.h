#pragma once

#include "engine/persist/JsonDocument.h"

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Read-only resources shipped with the program (settings tables and the like), found by a path
// relative to the assets root. A missing or unreadable resource is logged as a warning and answered
// with nothing; a path that leaves the root is refused with an error.
class Resources {
public:
    // Far above any data file of the game: a larger one is refused unread.
    static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

    explicit Resources(std::filesystem::path root);

    // The assets folder of the build, when the build names one.
    static std::filesystem::path BuiltInRoot();

    const std::filesystem::path& Root() const { return root_; }

    // The file a JSON resource path names: "Settings/StoreSettings" is "Settings/StoreSettings.json".
    static std::string JsonFileOf(std::string_view path);

    // "Settings/StoreSettings" reads "<root>/Settings/StoreSettings.json". Comments are allowed.
    std::optional<nlohmann::json> LoadJson(std::string_view path) const;
    // As LoadJson, without logging: the document, or an error that starts with the file's name and,
    // for a file that is not valid JSON, names the field, the line and the column.
    JsonParseResult ReadJson(std::string_view path) const;
    // The file's text as it is; the path includes any extension.
    std::optional<std::string> LoadText(std::string_view path) const;
    bool Exists(std::string_view path) const;

private:
    std::optional<std::string> ReadText(std::string_view path, std::string& error) const;

    std::filesystem::path root_;
};

} // namespace engine
