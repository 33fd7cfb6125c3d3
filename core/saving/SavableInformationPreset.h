#pragma once

#include "core/saving/SaveLoadService.h"

#include <string_view>
#include <utility>

namespace vexium {

// The live values of one saved record, held by the service that owns them. Subclasses turn their
// values into a record for writing and take them back from a record that was read. The base never
// calls CreateInformation itself: the owner does so when a load returns false, and then saves.
template <SaveRecord T> class SavableInformationPreset {
public:
    virtual ~SavableInformationPreset() = default;

    bool SaveInformation(engine::World& world, std::string_view savePath) const {
        return SaveLoadService::SaveInformation(world, SerializeInformation(), savePath);
    }

    // False when the record is absent or unreadable; the values are then left as they were.
    bool LoadInformation(engine::World& world, std::string_view loadPath) {
        std::optional<T> information = SaveLoadService::LoadInformation<T>(world, loadPath);
        if (!information) {
            return false;
        }
        DeserializeInformation(std::move(*information));
        return true;
    }

    // Sets the values to the record's defaults.
    virtual void CreateInformation(std::string_view createPath) = 0;

protected:
    SavableInformationPreset() = default;
    SavableInformationPreset(const SavableInformationPreset&) = default;
    SavableInformationPreset& operator=(const SavableInformationPreset&) = default;

    virtual T SerializeInformation() const = 0;
    virtual void DeserializeInformation(T serializableInformation) = 0;
};

} // namespace vexium
