#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The application's persistent data folder: save files, preferences, anything that must outlive the
// process. All paths given to it are relative to its root; a path that tries to leave the root (an
// absolute path, "..") is a programming error: the call fails and logs an error. The folder is created
// on the first write. A DataFolder is a small value (it holds only the root), cheap to copy.
class DataFolder {
public:
    // The root is made absolute at construction, so a later change of working folder does not move it.
    explicit DataFolder(std::filesystem::path root);

    // Where an application of this name keeps its data by default: $XDG_DATA_HOME/<name> when that
    // variable holds an absolute path, otherwise ~/.local/share/<name>.
    static std::filesystem::path DefaultRoot(std::string_view applicationName);

    const std::filesystem::path& Root() const { return root_; }
    // The full path of a relative one, or nothing (and an error line) when it leaves the root.
    std::optional<std::filesystem::path> PathOf(std::string_view relative) const;

    bool Exists(std::string_view relative) const;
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
    // added if that name is taken), leaving the original in place. Returns the copy's relative path.
    std::optional<std::string> CopyAside(std::string_view relative, std::string_view suffix) const;

    // Creates the root folder if needed.
    bool EnsureRoot() const;

private:
    std::filesystem::path root_;
};

} // namespace engine
