#pragma once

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
    explicit Resources(std::filesystem::path root);

    // The assets folder of the build, when the build names one.
    static std::filesystem::path BuiltInRoot();

    const std::filesystem::path& Root() const { return root_; }

    // "Settings/StoreSettings" reads "<root>/Settings/StoreSettings.json". Comments are allowed.
    std::optional<nlohmann::json> LoadJson(std::string_view path) const;
    // The file's text as it is; the path includes any extension.
    std::optional<std::string> LoadText(std::string_view path) const;
    bool Exists(std::string_view path) const;

private:
    std::filesystem::path root_;
};

} // namespace engine
