#pragma once

#include "core/saving/SaveLoadService.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace vexium {

// The live values of one saved record, held by the service that owns them. Subclasses turn their
// values into a record for writing and take them back from a record that was read. The base never
// calls CreateInformation itself: the owner does so when a load returns false, and then saves.
//
// A file that was there but could not be read nor kept aside (permissions, an I/O error, a folder in
// its place) is left alone: saves to its path are refused for the rest of the session, so the
// owner's defaults never replace it. The load has logged why; a refused save logs nothing more.
template <SaveRecord T> class SavableInformationPreset {
public:
    virtual ~SavableInformationPreset() = default;

    // False when nothing was written: the write failed (logged) or the path is left alone.
    bool SaveInformation(engine::World& world, std::string_view savePath) const {
        if (IsSavingRefused(savePath)) {
            return false;
        }
        return SaveLoadService::SaveInformation(world, SerializeInformation(), savePath);
    }

    // False when the record is absent or unreadable; the values are then left as they were.
    bool LoadInformation(engine::World& world, std::string_view loadPath) {
        SavedFileLoad<T> loaded = SaveLoadService::LoadSavedFile<T>(world, loadPath);
        if (loaded.state == SavedFileState::Blocked) {
            refusedPaths_.emplace(loadPath);
        } else if (const auto found = refusedPaths_.find(loadPath); found != refusedPaths_.end()) {
            refusedPaths_.erase(found);
        }
        if (!loaded.information) {
            return false;
        }
        DeserializeInformation(std::move(*loaded.information));
        return true;
    }

    // Whether the last load of this path found a file that must be left alone.
    bool IsSavingRefused(std::string_view path) const { return refusedPaths_.contains(path); }

    // Sets the values to the record's defaults.
    virtual void CreateInformation(std::string_view createPath) = 0;

protected:
    SavableInformationPreset() = default;
    SavableInformationPreset(const SavableInformationPreset&) = default;
    SavableInformationPreset& operator=(const SavableInformationPreset&) = default;

    virtual T SerializeInformation() const = 0;
    virtual void DeserializeInformation(T serializableInformation) = 0;

private:
    std::set<std::string, std::less<>> refusedPaths_;
};

} // namespace vexium
