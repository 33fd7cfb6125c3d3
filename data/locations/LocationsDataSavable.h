#pragma once

#include "core/saving/SavableInformationPreset.h"
#include "data/locations/LocationProgressDataClass.h"

#include <utility>
#include <vector>

namespace vexium {

// The live locations progress: the location list, the active location and the Treasure Hunter level
// and best score.
class LocationsDataSavable : public SavableInformationPreset<LocationProgressDataClass> {
public:
    int ActiveLocationIndex() const { return activeLocationIndex_; }
    // Read-only: entries change only through the operations below.
    const std::vector<LocationDataClass>& LocationsData() const { return locationsData_; }
    int TreasureHunterLevel() const { return treasureHunterLevel_; }
    int TreasureHunterBestScore() const { return treasureHunterBestScore_; }

    void ChangeActiveLocationIndex(int index) { activeLocationIndex_ = index; }
    void ChangeLocationsData(std::vector<LocationDataClass> locations) {
        locationsData_ = std::move(locations);
    }
    // Sets Open of entry locationIndex, which must be an index of the list.
    void ChangeLocationOpened(int locationIndex, bool open);
    void SaveTreasureHunterLevelIncrease();
    void SetTreasureHunterBestScore(int score) { treasureHunterBestScore_ = score; }
    // Stores the score when it beats the entry's best; true when stored.
    bool TrySetLocationBestScore(int locationIndex, int newScore);

    // No location list, active index 0, Treasure Hunter level and best score 0.
    void CreateInformation(std::string_view createPath) override;
    LocationProgressDataClass GetSerializableInformation() const { return SerializeInformation(); }

protected:
    LocationProgressDataClass SerializeInformation() const override;
    void DeserializeInformation(LocationProgressDataClass serializableInformation) override;

private:
    int activeLocationIndex_ = 0;
    int treasureHunterLevel_ = 0;
    int treasureHunterBestScore_ = 0;
    std::vector<LocationDataClass> locationsData_;
};

} // namespace vexium
