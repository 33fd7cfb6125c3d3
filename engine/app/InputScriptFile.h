#pragma once

#include "engine/platform/InputScript.h"

#include <cstddef>
#include <filesystem>

namespace engine {

// Far above any script a person or a tool writes: a larger file is refused unread.
inline constexpr std::size_t kMaxInputScriptBytes = std::size_t{16} << 20;

// Reads and parses a script file. Anything that is not a readable file of at most
// kMaxInputScriptBytes (nothing there, a folder, a FIFO, a device, a read error) is answered with an
// error naming the path; nothing throws and nothing waits.
InputScript::ParseResult LoadInputScriptFile(const std::filesystem::path& path);

} // namespace engine
