#include "engine/persist/DataFolder.h"

#include "engine/persist/FileIo.h"
#include "engine/persist/RelativePath.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Log.h"

#include <array>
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

} // namespace

DataFolder::DataFolder(std::filesystem::path root) : root_(MakeAbsolute(std::move(root))) {}

std::filesystem::path DataFolder::DefaultRoot(std::string_view applicationName) {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr) {
        // The XDG rules say to ignore a relative value.
        if (const std::filesystem::path path(dataHome); path.is_absolute()) {
            return path / applicationName;
        }
    }
    return HomeFolder() / ".local" / "share" / applicationName;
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

std::optional<std::vector<std::byte>> DataFolder::ReadAll(std::string_view relative) const {
    const auto path = PathOf(relative);
    if (!path) {
        return std::nullopt;
    }
    FileReadResult result = ReadWholeFile(*path);
    if (result.status == FileReadResult::Status::Failed) {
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
    if (!WriteFileAtomic(*path, bytes, error)) {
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
    const std::string base = std::string(relative) + "." + std::string(suffix) + "-" +
                             CompactTimestamp(DateTime::FromSystemClock(std::chrono::system_clock::now()));
    constexpr int kMaxAttempts = 100;
    std::error_code ec;
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        const std::string name = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        const auto target = ResolveInside(root_, name);
        if (!target) {
            return std::nullopt;
        }
        // Without overwrite, copy_file fails on an existing target, so a name taken between the check
        // and the copy is not lost.
        if (std::filesystem::exists(*target, ec)) {
            continue;
        }
        if (std::filesystem::copy_file(*source, *target, std::filesystem::copy_options::none, ec)) {
            return name;
        }
        std::error_code probe;
        if (!std::filesystem::exists(*target, probe)) {
            break;
        }
    }
    Log::Error("DataFolder: cannot copy '" + source->string() +
               "' aside: " + (ec ? ec.message() : std::string("no free name")));
    return std::nullopt;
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
