#pragma once

#include "engine/persist/FileFaults.h"
#include "engine/persist/FileIo.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The application's persistent data folder: save files, preferences, anything that must outlive the
// process. All paths given to it are relative to its root; a path that tries to leave the root (an
// absolute path, "..") is a programming error: the call fails and logs an error. The folder is created
// on the first write. A DataFolder is a small value (the root, and the fault seam tests may give it),
// cheap to copy.
class DataFolder {
public:
    // Copies kept aside of one damaged file: the newest ones, so that a crash loop cannot fill the
    // disk.
    static constexpr int kKeptCopies = 3;
    // A copy kept aside holds at most the first bytes of the file.
    static constexpr std::size_t kMaxCopyAsideBytes = std::size_t{1} << 20;

    // The root is made absolute at construction, so a later change of working folder does not move it.
    // `faults` is for tests: every file operation of this folder (and of its copies) asks it first.
    explicit DataFolder(std::filesystem::path root, std::shared_ptr<FileFaults> faults = nullptr);

    // Where an application of this name keeps its data by default: $XDG_DATA_HOME/<name> when that
    // variable holds an absolute path, otherwise ~/.local/share/<name>.
    static std::filesystem::path DefaultRoot(std::string_view applicationName);

    // What keeps `root` from serving as a data folder: something that is no folder stands at it or
    // on its way (a file, a FIFO, a device), or the folder (or, while it is not there yet, the
    // nearest folder above it, where it would be made) cannot be written. Empty when it will do.
    // Looks only: nothing is made.
    static std::string CheckUsable(const std::filesystem::path& root);

    const std::filesystem::path& Root() const { return root_; }
    // The full path of a relative one, or nothing (and an error line) when it leaves the root.
    std::optional<std::filesystem::path> PathOf(std::string_view relative) const;

    bool Exists(std::string_view relative) const;
    // What stands at the path when it is there but is no regular file ("a folder", "a FIFO", ...);
    // empty for a file or for nothing.
    std::string DescribeNonFile(std::string_view relative) const;
    // The whole content of a file of at most `maxBytes`, or why there is none; logs nothing. A refused
    // path (logged by PathOf) reads as Missing.
    FileReadResult Read(std::string_view relative, std::size_t maxBytes) const;
    // The whole content, or nothing when the file is missing or cannot be read (a read error is logged,
    // a missing file is not).
    std::optional<std::vector<std::byte>> ReadAll(std::string_view relative) const;
    std::optional<std::string> ReadAllText(std::string_view relative) const;

    // Replaces the file's content atomically (see WriteFileAtomic): on failure the old file is left as
    // it was, and the failure is logged.
    bool WriteAtomic(std::string_view relative, std::span<const std::byte> bytes) const;
    bool WriteAtomicText(std::string_view relative, std::string_view text) const;

    // Deletes the file. True when a file was deleted; false when there was none, or on error (logged).
    bool Remove(std::string_view relative) const;

    // Keeps a copy of a damaged file next to it as "<name>.<suffix>-<UTC timestamp>" (with a counter
    // added if that name is taken), leaving the original in place; a file over kMaxCopyAsideBytes is
    // kept cut to that size. Older copies of the same name and suffix beyond the newest kKeptCopies
    // are deleted. Returns the copy's relative path.
    std::optional<std::string> CopyAside(std::string_view relative, std::string_view suffix) const;

    // Deletes the temporary files "<name>.tmp-XXXXXX" that an atomic write of `relative` interrupted
    // by a crash left behind (each is logged). Only for a moment when no write of it is under way.
    // Returns how many were deleted.
    int RemoveStaleTemporaries(std::string_view relative) const;

    // Creates the root folder if needed.
    bool EnsureRoot() const;

private:
    void RemoveOldCopies(const std::filesystem::path& source, std::string_view suffix) const;

    std::filesystem::path root_;
    std::shared_ptr<FileFaults> faults_;
};

} // namespace engine
