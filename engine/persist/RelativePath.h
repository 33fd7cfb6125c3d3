#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Joins a relative path to a root folder, refusing anything that could name a file outside it: an
// empty path, an absolute path (or one with a drive or root name), any ".." element, a NUL
// character, or a path that names the root itself. Such paths are programming errors in the callers;
// this only answers, the callers log.
std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& root,
                                                   std::string_view relative);

} // namespace engine
