#pragma once

#include "core/saving/ISaveSerializable.h"
#include "engine/core/World.h"
#include "engine/persist/BinarySerializer.h"
#include "engine/platform/Log.h"

#include <optional>
#include <string>
#include <string_view>

namespace vexium {

// Writes and reads one record per file in the persistent data folder. Paths are relative to that
// folder, with no leading "/" ("AuthDataController.dat").
//
// A saved record counts as present only when its file exists and the preference store holds the
// file's path overwrite mark: the integer 1 under the relative path exactly as given. The mark is set,
// and the preference store written, only after the whole file has been written, and the file itself
// is replaced in one step (a temporary file renamed over it), so an interrupted save leaves the old
// file and its mark, never a torn file.
class SaveLoadService {
public:
    SaveLoadService() = delete;

    static constexpr std::string_view kDamagedCopySuffix = "damaged";

    // True when the record was written and marked; a failure is logged and leaves the old file and
    // the mark as they were.
    template <SaveRecord T>
    static bool SaveInformation(engine::World& world, const T& information, std::string_view savePath) {
        if (!engine::SaveRecordFile(world.Data(), savePath, information)) {
            return false;
        }
        return MarkPathAsOverwritten(world, savePath);
    }

    // The record, or nothing when it is absent (no file, or no mark) or cannot be read. A file that
    // cannot be read (damaged, or holding another record) is copied aside before anyone writes over
    // it; damage is logged as "DeserializationError: " and the reason.
    template <SaveRecord T>
    static std::optional<T> LoadInformation(engine::World& world, std::string_view loadPath) {
        if (IsCreatingNewInformationNecessary(world, loadPath)) {
            return std::nullopt;
        }
        engine::LoadResult<T> loaded = engine::LoadRecordFile<T>(world.Data(), loadPath);
        if (loaded) {
            return std::move(loaded).Value();
        }
        switch (loaded.Error()) {
        case engine::LoadError::Missing:
            break;
        case engine::LoadError::WrongType:
            KeepUnreadableFile(world.Data(), loadPath, loaded.Message());
            break;
        case engine::LoadError::Truncated:
        case engine::LoadError::Corrupt:
            engine::Log::Error("DeserializationError: " + std::string(loaded.Message()));
            KeepUnreadableFile(world.Data(), loadPath, loaded.Message());
            break;
        }
        return std::nullopt;
    }

    // True when the file is missing or its mark is not 1.
    static bool IsCreatingNewInformationNecessary(engine::World& world, std::string_view path);

    // Copies a file that could not be read next to itself ("<name>.damaged-<time>") and logs where,
    // so that writing defaults over it loses nothing for good. False when no copy could be made.
    static bool KeepUnreadableFile(const engine::DataFolder& folder, std::string_view relativePath,
                                   std::string_view reason);

private:
    static bool MarkPathAsOverwritten(engine::World& world, std::string_view path);
};

} // namespace vexium
