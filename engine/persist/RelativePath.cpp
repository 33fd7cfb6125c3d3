#include "engine/persist/RelativePath.h"

namespace engine {

std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& root,
                                                   std::string_view relative) {
    if (relative.empty() || relative.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    const std::filesystem::path path(relative);
    if (path.has_root_name() || path.has_root_directory()) {
        return std::nullopt;
    }
    for (const auto& element : path) {
        if (element == "..") {
            return std::nullopt;
        }
    }
    const std::filesystem::path normal = path.lexically_normal();
    if (normal.empty() || normal == ".") {
        return std::nullopt;
    }
    return root / normal;
}

} // namespace engine
