#include "engine/persist/DataFolder.h"

#include "engine/persist/FileIo.h"
#include "engine/persist/RelativePath.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace engine {

namespace {

std::filesystem::path MakeAbsolute(std::filesystem::path root) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(root, ec);
    return ec ? root : absolute;
}

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    std::array<char, 4096> buffer{};
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return std::filesystem::temp_directory_path();
}

std::string CompactTimestamp(DateTime time) {
    std::array<char, 32> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), "%04d%02d%02dT%02d%02d%02dZ", time.Year(),
                                     time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second());
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

constexpr std::size_t kTimestampLength = 16; // 20240305T120000Z

// Where a kept copy stands among the copies of its file: its timestamp, then its counter.
struct CopyAge {
    std::string timestamp;
    int counter = 1;
    std::string name;

    bool operator<(const CopyAge& other) const {
        return timestamp != other.timestamp ? timestamp < other.timestamp : counter < other.counter;
    }
};

// The age of a copy named prefix + "<timestamp>" or prefix + "<timestamp>-<counter>", or nothing for
// any other name.
std::optional<CopyAge> AgeOfCopy(const std::string& name, std::string_view prefix) {
    if (!std::string_view(name).starts_with(prefix)) {
        return std::nullopt;
    }
    const std::string_view rest = std::string_view(name).substr(prefix.size());
    if (rest.size() < kTimestampLength || rest[8] != 'T' || rest[kTimestampLength - 1] != 'Z') {
        return std::nullopt;
    }
    CopyAge age{std::string(rest.substr(0, kTimestampLength)), 1, name};
    const std::string_view counter = rest.substr(kTimestampLength);
    if (counter.empty()) {
        return age;
    }
    if (counter.size() < 2 || counter.front() != '-') {
        return std::nullopt;
    }
    const auto [end, error] =
        std::from_chars(counter.data() + 1, counter.data() + counter.size(), age.counter);
    if (error != std::errc() || end != counter.data() + counter.size()) {
        return std::nullopt;
    }
    return age;
}

// The copies kept aside of `source` with that suffix, as CopyAside names them.
std::vector<CopyAge> CopiesOf(const std::filesystem::path& source, std::string_view suffix) {
    const std::string prefix = source.filename().string() + "." + std::string(suffix) + "-";
    std::vector<CopyAge> copies;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(source.parent_path(), ec)) {
        if (auto age = AgeOfCopy(entry.path().filename().string(), prefix)) {
            copies.push_back(std::move(*age));
        }
    }
    return copies;
}

} // namespace

DataFolder::DataFolder(std::filesystem::path root, std::shared_ptr<FileFaults> faults)
    : root_(MakeAbsolute(std::move(root))), faults_(std::move(faults)) {}

std::filesystem::path DataFolder::DefaultRoot(std::string_view applicationName) {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr) {
        // The XDG rules say to ignore a relative value.
        if (const std::filesystem::path path(dataHome); path.is_absolute()) {
            return path / applicationName;
        }
    }
    return HomeFolder() / ".local" / "share" / applicationName;
}

std::string DataFolder::CheckUsable(const std::filesystem::path& root) {
    const std::filesystem::path absolute = MakeAbsolute(root);
    std::error_code ec;
    // The nearest part of the path that is there: the folder itself, or where it would be made.
    std::filesystem::path existing = absolute;
    while (!std::filesystem::exists(std::filesystem::symlink_status(existing, ec)) &&
           existing.has_parent_path() && existing != existing.parent_path()) {
        existing = existing.parent_path();
    }
    if (!std::filesystem::is_directory(existing, ec)) {
        const std::string what = engine::DescribeNonFile(existing);
        return (existing == absolute ? std::string("it is ") : existing.string() + " is ") +
               (what.empty() ? std::string("a file") : what) + ", not a folder";
    }
    if (::access(existing.c_str(), W_OK | X_OK) != 0) {
        return existing == absolute
                   ? std::string("the folder cannot be written")
                   : "the folder " + existing.string() + ", where it would be made, cannot be written";
    }
    return {};
}

std::optional<std::filesystem::path> DataFolder::PathOf(std::string_view relative) const {
    auto path = ResolveInside(root_, relative);
    if (!path) {
        Log::Error("DataFolder: refused path '" + std::string(relative) +
                   "': it must be relative and stay inside " + root_.string());
    }
    return path;
}

bool DataFolder::Exists(std::string_view relative) const {
    const auto path = PathOf(relative);
    std::error_code ec;
    return path && std::filesystem::is_regular_file(*path, ec);
}

std::string DataFolder::DescribeNonFile(std::string_view relative) const {
    const auto path = PathOf(relative);
    return path ? engine::DescribeNonFile(*path) : std::string();
}

FileReadResult DataFolder::Read(std::string_view relative, std::size_t maxBytes) const {
    const auto path = PathOf(relative);
    if (!path) {
        return FileReadResult{};
    }
    return ReadWholeFile(*path, maxBytes, faults_.get());
}

std::optional<std::vector<std::byte>> DataFolder::ReadAll(std::string_view relative) const {
    FileReadResult result = Read(relative, kMaxFileReadBytes);
    if (result.status != FileReadResult::Status::Ok && result.status != FileReadResult::Status::Missing) {
        Log::Error("DataFolder: " + result.error);
    }
    if (!result.Ok()) {
        return std::nullopt;
    }
    return std::move(result.bytes);
}

std::optional<std::string> DataFolder::ReadAllText(std::string_view relative) const {
    const auto bytes = ReadAll(relative);
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

bool DataFolder::WriteAtomic(std::string_view relative, std::span<const std::byte> bytes) const {
    const auto path = PathOf(relative);
    if (!path) {
        return false;
    }
    std::string error;
    if (!WriteFileAtomic(*path, bytes, error, faults_.get())) {
        Log::Error("DataFolder: " + error);
        return false;
    }
    return true;
}

bool DataFolder::WriteAtomicText(std::string_view relative, std::string_view text) const {
    return WriteAtomic(relative, std::as_bytes(std::span(text.data(), text.size())));
}

bool DataFolder::Remove(std::string_view relative) const {
    const auto path = PathOf(relative);
    if (!path) {
        return false;
    }
    std::error_code ec;
    if (std::filesystem::is_directory(*path, ec)) {
        Log::Error("DataFolder: will not remove the folder '" + path->string() + "'");
        return false;
    }
    const bool removed = std::filesystem::remove(*path, ec);
    if (ec) {
        Log::Error("DataFolder: cannot remove '" + path->string() + "': " + ec.message());
        return false;
    }
    return removed;
}

std::optional<std::string> DataFolder::CopyAside(std::string_view relative, std::string_view suffix) const {
    const auto source = PathOf(relative);
    if (!source) {
        return std::nullopt;
    }
    if (suffix.empty() || suffix.find('/') != std::string_view::npos) {
        Log::Error("DataFolder: bad suffix '" + std::string(suffix) + "' for a copy of '" +
                   std::string(relative) + "'");
        return std::nullopt;
    }
    const std::string timestamp =
        CompactTimestamp(DateTime::FromSystemClock(std::chrono::system_clock::now()));
    const std::string base = std::string(relative) + "." + std::string(suffix) + "-" + timestamp;
    // A new copy always counts past the copies of the same second, so it is the newest one.
    int counter = 0;
    for (const CopyAge& copy : CopiesOf(*source, suffix)) {
        if (copy.timestamp == timestamp) {
            counter = std::max(counter, copy.counter);
        }
    }
    constexpr int kMaxAttempts = 100;
    std::string failure = "no free name";
    for (int attempt = counter + 1; attempt <= counter + kMaxAttempts; ++attempt) {
        const std::string name = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        const auto target = ResolveInside(root_, name);
        if (!target) {
            return std::nullopt;
        }
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::symlink_status(*target, ec))) {
            continue;
        }
        // The copy never replaces a file, so a name taken between the look and the copy is not lost.
        const FileCopyResult copy = CopyFilePrefix(*source, *target, kMaxCopyAsideBytes, faults_.get());
        if (copy.ok) {
            if (copy.cut) {
                Log::Warning("DataFolder: kept only the first " + std::to_string(copy.copiedBytes) +
                             " bytes of '" + source->string() + "' in " + name);
            }
            RemoveOldCopies(*source, suffix);
            return name;
        }
        failure = copy.error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(*target, ec))) {
            break;
        }
    }
    Log::Error("DataFolder: cannot copy '" + source->string() + "' aside: " + failure);
    return std::nullopt;
}

void DataFolder::RemoveOldCopies(const std::filesystem::path& source, std::string_view suffix) const {
    std::vector<CopyAge> copies = CopiesOf(source, suffix);
    std::error_code ec;
    if (copies.size() <= static_cast<std::size_t>(kKeptCopies)) {
        return;
    }
    std::sort(copies.begin(), copies.end());
    copies.resize(copies.size() - static_cast<std::size_t>(kKeptCopies));
    for (const CopyAge& old : copies) {
        const std::filesystem::path path = source.parent_path() / old.name;
        if (std::filesystem::remove(path, ec)) {
            Log::Info("DataFolder: deleted the old copy " + old.name + ", newer ones are kept");
        } else if (ec) {
            Log::Warning("DataFolder: cannot delete the old copy '" + path.string() + "': " + ec.message());
        }
    }
}

int DataFolder::RemoveStaleTemporaries(std::string_view relative) const {
    const auto path = PathOf(relative);
    if (!path) {
        return 0;
    }
    const std::string target = path->filename().string();
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(path->parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        std::error_code kind;
        if (!IsTemporaryNameOf(name, target) || !entry.is_regular_file(kind)) {
            continue;
        }
        std::error_code gone;
        if (std::filesystem::remove(entry.path(), gone)) {
            ++removed;
            Log::Info("DataFolder: deleted " + name + ", left by a save that was cut off");
        } else if (gone) {
            Log::Warning("DataFolder: cannot delete '" + entry.path().string() + "': " + gone.message());
        }
    }
    return removed;
}

bool DataFolder::EnsureRoot() const {
    std::error_code ec;
    std::filesystem::create_directories(root_, ec);
    if (ec) {
        Log::Error("DataFolder: cannot create '" + root_.string() + "': " + ec.message());
        return false;
    }
    return true;
}

} // namespace engine
