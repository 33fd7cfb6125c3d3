#pragma once

#include "engine/persist/FileFaults.h"

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Reads of a whole file stop at this size unless the caller asks for less.
inline constexpr std::size_t kMaxFileReadBytes = std::size_t{64} << 20;

struct FileReadResult {
    enum class Status {
        Ok,
        Missing,  // nothing at the path
        NotAFile, // a folder, a FIFO, a device or a socket is there
        TooLarge, // a file larger than the caller accepts: nothing of it was read
        Failed,   // the file is there but cannot be read (permissions, an I/O error)
    };

    Status status = Status::Missing;
    std::vector<std::byte> bytes;
    // What went wrong, for every status but Ok and Missing; names the path.
    std::string error;

    bool Ok() const { return status == Status::Ok; }
};

// Reads a whole regular file of at most `maxBytes` bytes. A larger file is refused before anything
// is read. Something at the path that is not a file is never opened for reading in a way that could
// wait (a FIFO without a writer answers NotAFile at once).
FileReadResult ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes = kMaxFileReadBytes,
                             FileFaults* faults = nullptr);

// Replaces the file's content all at once: writes a temporary file "<name>.tmp-XXXXXX" in the same
// folder, flushes it to the disk and renames it over the target, so a crash or a failed write leaves
// either the old or the new content, never a mix. On failure the temporary file is removed and
// `error` says why. Creates missing parent folders.
bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::byte> bytes, std::string& error,
                     FileFaults* faults = nullptr);

// Whether `name` is a temporary file name that WriteFileAtomic makes for a file named `target`.
bool IsTemporaryNameOf(std::string_view name, std::string_view target);

struct FileCopyResult {
    bool ok = false;
    std::size_t copiedBytes = 0;
    // The source was longer than the limit: only its first bytes were copied.
    bool cut = false;
    std::string error;
};

// Copies at most `maxBytes` bytes of a regular file into a new file; an existing target is never
// replaced (the copy fails). A failed copy leaves no target behind.
FileCopyResult CopyFilePrefix(const std::filesystem::path& source, const std::filesystem::path& target,
                              std::size_t maxBytes, FileFaults* faults = nullptr);

// "a folder", "a FIFO", "a device", "a socket" or "something other than a file", for a path that
// exists but is no regular file; empty for a regular file or nothing at all.
std::string DescribeNonFile(const std::filesystem::path& path);

} // namespace engine
