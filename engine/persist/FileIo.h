#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct FileReadResult {
    enum class Status { Ok, Missing, Failed };

    Status status = Status::Missing;
    std::vector<std::byte> bytes;
    std::string error; // what went wrong, when Failed

    bool Ok() const { return status == Status::Ok; }
};

// Reads a whole regular file. A path that does not exist is Missing; a directory or a read error is
// Failed, with the reason.
FileReadResult ReadWholeFile(const std::filesystem::path& path);

// Replaces the file's content all at once: writes a temporary file in the same folder, flushes it to
// the disk and renames it over the target, so a crash or a failed write leaves either the old or the
// new content, never a mix. On failure the temporary file is removed and `error` says why. Creates
// missing parent folders.
bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::byte> bytes, std::string& error);

} // namespace engine
