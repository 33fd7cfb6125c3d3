#pragma once

#include "core/saving/SaveLoadService.h"
#include "core/saving/SaveRecordFiles.h"
#include "core/services/SingletonComponent.h"
#include "data/hub/AuthConnectionProvider.h"
#include "engine/persist/BinarySerializer.h"
#include "engine/platform/Log.h"

#include <string>
#include <string_view>
#include <utility>

namespace vexium {

// What a player-data owner calls its file and says about it (texts that live for the whole program,
// as literals do).
struct DataOwnerFile {
    // The start of the file name, as "/DataController"; the provider word and ".dat" follow.
    std::string_view prefix;
    std::string_view missingText;
    std::string_view resetText;
    std::string_view nothingToDeleteText;
};

// The shared shape of the player-data owners: one single-instance component holding one record in
// Progress() and writing it whole to its own file (prefix + provider word + ".dat") after each change.
//
// An owner writes its file only once it knows what the player has: after LoadData() has read the
// file (or found none, or found it damaged and kept a copy), after ResetData(), or after a cloud copy
// was taken. Until then a save is refused, so an owner whose load failed never writes its blank
// record over an intact file. A file that is there but cannot be read for now (permissions, an I/O
// error, a folder in its place), or a damaged one that cannot be copied aside, is left alone for the
// whole session: the owner runs on its defaults and never saves.
template <class TOwner, engine::SerializableRecord TRecord>
class DataOwnerComponent : public SingletonComponent<TOwner> {
public:
    const TRecord& Progress() const { return progress_; }

    // Reads the file into Progress(); a missing file logs the missing text and resets. A damaged file
    // (or one holding another record) is copied aside, logged and reset.
    virtual void LoadData() {
        const std::string path = GetFilePath();
        engine::DataFolder& folder = this->GetWorld().Data();
        engine::LoadResult<TRecord> loaded = ReadSaveRecord<TRecord>(this->GetWorld(), path);
        if (loaded) {
            progress_ = std::move(loaded).Value();
            fileState_ = FileState::Loaded;
            fileExistedAtLoad_ = true;
            OnProgressRead();
            return;
        }
        switch (loaded.Error()) {
        case engine::LoadError::Missing:
            engine::Log::Info(std::string(file_.missingText));
            ResetData();
            return;
        case engine::LoadError::Unreadable:
            SaveLoadService::ReportBlockedFile(path, loaded.Message());
            LeaveFileAlone();
            return;
        case engine::LoadError::Truncated:
        case engine::LoadError::Corrupt:
        case engine::LoadError::WrongType:
            break;
        }
        OnProgressUnreadable(loaded.Message());
        if (!SaveLoadService::KeepUnreadableFile(folder, path, loaded.Message())) {
            LeaveFileAlone();
            return;
        }
        ResetData();
    }

    // Puts the owner's defaults in place and deletes its file; nothing is written until the next
    // change. A file that is left alone this session stays as it is.
    void ResetData() {
        HandleReset();
        if (fileState_ == FileState::LeftAlone) {
            return;
        }
        fileState_ = FileState::Loaded;
        if (RemoveSaveFile(this->GetWorld(), GetFilePath())) {
            engine::Log::Info(std::string(file_.resetText));
        } else {
            engine::Log::Info(std::string(file_.nothingToDeleteText));
        }
    }

protected:
    explicit DataOwnerComponent(DataOwnerFile file) : file_(file) {}

    // The file's path relative to the persistent data folder.
    std::string GetFilePath() const {
        std::string_view prefix = file_.prefix;
        if (!prefix.empty() && prefix.front() == '/') {
            prefix.remove_prefix(1);
        }
        return std::string(prefix) + AuthConnectionProvider::GetLastAuthProvider(this->GetWorld()) + ".dat";
    }

    // True when the file was written.
    bool SaveData() {
        switch (fileState_) {
        case FileState::Loaded:
            return WriteSaveRecord(this->GetWorld(), GetFilePath(), progress_);
        case FileState::NotLoaded:
            engine::Log::Error("Not saved: \"" + GetFilePath() + "\" has not been loaded in this session");
            return false;
        case FileState::LeftAlone:
            // The load said why, once.
            return false;
        }
        return false;
    }

    // A record from the cloud document is taken, and saved, only when no local file was there when
    // the owner loaded, no cloud copy was taken before, and the owner finds it sound. A file written
    // since the load (a fresh install's first run) holds no progress the cloud copy would wipe.
    void TakeCloudProgress(const TRecord& progress) {
        if (fileState_ == FileState::LeftAlone || fileExistedAtLoad_ || cloudCopyTaken_) {
            return;
        }
        if (!IsAcceptableCloudProgress(progress)) {
            engine::Log::Warning("Refused a cloud copy for \"" + GetFilePath() +
                                 "\": it holds values out of range");
            return;
        }
        progress_ = progress;
        fileState_ = FileState::Loaded;
        cloudCopyTaken_ = true;
        SaveData();
    }

    TRecord& MutableProgress() { return progress_; }

    // The owner's defaults, as a reset gives them.
    virtual TRecord MakeDefaultProgress() = 0;
    // Whether a cloud copy holds only values the game can work with.
    virtual bool IsAcceptableCloudProgress(const TRecord& /*progress*/) const { return true; }
    // A step after a successful read of the file.
    virtual void OnProgressRead() {}
    // A step when the file exists but cannot be read, before it is copied aside.
    virtual void OnProgressUnreadable(std::string_view /*reason*/) {}

private:
    enum class FileState {
        NotLoaded, // before LoadData: the record in memory says nothing about the file
        Loaded,    // the record in memory is the player's, the file may be written
        LeftAlone, // the file is there but cannot be read or kept: never written this session
    };

    void HandleReset() { progress_ = MakeDefaultProgress(); }
    void LeaveFileAlone() {
        HandleReset();
        fileState_ = FileState::LeftAlone;
    }

    const DataOwnerFile file_;
    TRecord progress_{};
    FileState fileState_ = FileState::NotLoaded;
    bool fileExistedAtLoad_ = false;
    bool cloudCopyTaken_ = false;
};

} // namespace vexium
