#pragma once

#include "core/saving/ISaveSerializable.h"
#include "core/saving/SaveRecordFiles.h"
#include "engine/core/World.h"
#include "engine/persist/BinarySerializer.h"
#include "engine/platform/Log.h"

#include <optional>
#include <string>
#include <string_view>

namespace vexium {

// How the load of a saved record ended.
enum class SavedFileState {
    Read,        // the record was read
    Absent,      // there is no file: the owner creates the record
    Replaceable, // the file is damaged or holds another record; a copy of it is kept aside
    Blocked,     // the file is there but cannot be read or kept for now: it must be left alone
};

template <class T> struct SavedFileLoad {
    SavedFileState state = SavedFileState::Absent;
    // Only when Read.
    std::optional<T> information;
};

// Writes and reads one record per file in the persistent data folder. Paths are relative to that
// folder, with no leading "/" ("AuthDataController.dat").
//
// Each file has a path overwrite mark: the preference-store integer 1 under the relative path exactly
// as given, set, and the preference store written, only after the whole file has been written. The
// file itself is replaced in one step (a temporary file renamed over it), so an interrupted save
// leaves the old file and its mark, never a torn file.
//
// The preference store can be lost without the save files (damaged, deleted, cleared), so a file is
// never taken for absent because its mark is missing: a file that reads as its record is taken and
// its mark restored, with a warning. Only a missing file is absent. A file that cannot be read is
// copied aside before anyone may write over it, and one that cannot even be copied (or read at all
// for now) is reported as blocked, for its owner to leave alone.
class SaveLoadService {
public:
    SaveLoadService() = delete;

    static constexpr std::string_view kDamagedCopySuffix = "damaged";

    // True when the record was written and marked; a failure is logged and leaves the old file and
    // the mark as they were.
    template <SaveRecord T>
    static bool SaveInformation(engine::World& world, const T& information, std::string_view savePath) {
        if (!WriteSaveRecord(world, savePath, information)) {
            return false;
        }
        return MarkPathAsOverwritten(world, savePath);
    }

    // The record and how the load went. Temporary files that an interrupted save of this path left
    // behind are deleted first. Damage is logged as "DeserializationError: " and the reason.
    template <SaveRecord T>
    static SavedFileLoad<T> LoadSavedFile(engine::World& world, std::string_view loadPath) {
        world.Data().RemoveStaleTemporaries(loadPath);
        engine::LoadResult<T> loaded = ReadSaveRecord<T>(world, loadPath);
        if (loaded) {
            if (!IsPathOverwritten(world, loadPath)) {
                RestoreMark(world, loadPath);
            }
            return {SavedFileState::Read, std::move(loaded).Value()};
        }
        switch (loaded.Error()) {
        case engine::LoadError::Missing:
            return {};
        case engine::LoadError::Unreadable:
            ReportBlockedFile(loadPath, loaded.Message());
            return {SavedFileState::Blocked, std::nullopt};
        case engine::LoadError::Truncated:
        case engine::LoadError::Corrupt:
            engine::Log::Error("DeserializationError: " + std::string(loaded.Message()));
            break;
        case engine::LoadError::WrongType:
            break;
        }
        const bool kept = KeepUnreadableFile(world.Data(), loadPath, loaded.Message());
        return {kept ? SavedFileState::Replaceable : SavedFileState::Blocked, std::nullopt};
    }

    // The record, or nothing when there is none that can be used (see LoadSavedFile).
    template <SaveRecord T>
    static std::optional<T> LoadInformation(engine::World& world, std::string_view loadPath) {
        return LoadSavedFile<T>(world, loadPath).information;
    }

    // True when the file is missing or its mark is not 1: the pair of file and mark that a save
    // leaves is not (or no longer) there.
    static bool IsCreatingNewInformationNecessary(engine::World& world, std::string_view path);

    // Copies a file that could not be read next to itself ("<name>.damaged-<time>") and logs where,
    // so that writing defaults over it loses nothing for good. False, with an error line, when no
    // copy could be made: the file must then be left alone.
    static bool KeepUnreadableFile(const engine::DataFolder& folder, std::string_view relativePath,
                                   std::string_view reason);
    // The one error line of a file that cannot be read for now and is left alone this session.
    static void ReportBlockedFile(std::string_view relativePath, std::string_view reason);

private:
    static bool MarkPathAsOverwritten(engine::World& world, std::string_view path);
    static bool IsPathOverwritten(engine::World& world, std::string_view path);
    static void RestoreMark(engine::World& world, std::string_view path);
};

} // namespace vexium
