#include "data/locations/LocationsDataSavable.h"

#include <limits>

namespace vexium {

void LocationsDataSavable::ChangeLocationOpened(int locationIndex, bool open) {
    locationsData_.at(static_cast<std::size_t>(locationIndex)).Open = open;
}

void LocationsDataSavable::SaveTreasureHunterLevelIncrease() {
    if (treasureHunterLevel_ < std::numeric_limits<int>::max()) {
        ++treasureHunterLevel_;
    }
}

bool LocationsDataSavable::TrySetLocationBestScore(int locationIndex, int newScore) {
    LocationDataClass& location = locationsData_.at(static_cast<std::size_t>(locationIndex));
    if (newScore <= location.BestScore) {
        return false;
    }
    location.BestScore = newScore;
    return true;
}

void LocationsDataSavable::CreateInformation(std::string_view /*createPath*/) {
    activeLocationIndex_ = 0;
    treasureHunterLevel_ = 0;
    treasureHunterBestScore_ = 0;
    locationsData_.clear();
}

LocationProgressDataClass LocationsDataSavable::SerializeInformation() const {
    LocationProgressDataClass information;
    information.ActiveLocationIndex = activeLocationIndex_;
    information.LocationData = locationsData_;
    information.TreasureHunterLevel = treasureHunterLevel_;
    information.TreasureHunterBestScore = treasureHunterBestScore_;
    return information;
}

void LocationsDataSavable::DeserializeInformation(LocationProgressDataClass serializableInformation) {
    activeLocationIndex_ = serializableInformation.ActiveLocationIndex;
    locationsData_ = std::move(serializableInformation.LocationData);
    treasureHunterLevel_ = serializableInformation.TreasureHunterLevel;
    treasureHunterBestScore_ = serializableInformation.TreasureHunterBestScore;
}

} // namespace vexium
