#include "data/locations/LocationsDataService.h"

#include "core/saving/SaveSystemPaths.h"
#include "engine/platform/Log.h"

#include <algorithm>

namespace vexium {

LocationsDataService::LocationsDataService()
    : locationNames_{"1. Laboratory",    "2. Laboratory Yard", "3. Nuked Ground", "4. Swamp",
                     "5. Forest",        "6. Village",         "7. Highway",      "8. City",
                     "9. Military Base", "Coming soon..."} {}

void LocationsDataService::InitializeService() {
    if (initialized_) {
        return;
    }
    LoadLocationsInformation();
    initialized_ = true;
}

std::string LocationsDataService::GetLocationName(int index) const {
    return locationNames_.at(static_cast<std::size_t>(index));
}

int LocationsDataService::CountOpenLocations() const {
    const auto& locations = LocationsData();
    if (locations.empty()) {
        return 1;
    }
    return static_cast<int>(
        std::count_if(locations.begin(), locations.end(), [](const LocationDataClass& l) { return l.Open; }));
}

int LocationsDataService::CountTotalLocations() const {
    const auto& locations = LocationsData();
    return locations.empty() ? 1 : static_cast<int>(locations.size());
}

LocationProgressDataClass LocationsDataService::GetSerializableProgress() const {
    return locationsDataSavable_.GetSerializableInformation();
}

bool LocationsDataService::TrySetExperienceProgress(const LocationProgressDataClass& progress) {
    if (!possibleToAddExternalSafe_) {
        return false;
    }
    const bool oneEntryPerLocation =
        static_cast<int>(progress.LocationData.size()) == PlayableLocationCount();
    const bool scoresInRange = std::all_of(progress.LocationData.begin(), progress.LocationData.end(),
                                           [](const LocationDataClass& l) { return l.BestScore >= 0; });
    const bool activeInList = progress.ActiveLocationIndex >= 0 &&
                              progress.ActiveLocationIndex < static_cast<int>(progress.LocationData.size());
    if (!oneEntryPerLocation || !scoresInRange || !activeInList) {
        engine::Log::Warning(
            "Refused a cloud copy of the locations: " + std::to_string(progress.LocationData.size()) +
            " entries, active index " + std::to_string(progress.ActiveLocationIndex) +
            (scoresInRange ? "" : ", a negative best score"));
        return false;
    }
    locationsDataSavable_.ChangeActiveLocationIndex(progress.ActiveLocationIndex);
    locationsDataSavable_.ChangeLocationsData(progress.LocationData);
    SaveInformation();
    possibleToAddExternalSafe_ = false;
    return true;
}

void LocationsDataService::SaveInformation() {
    locationsDataSavable_.SaveInformation(GetWorld(), SaveSystemPaths::LocationsSavePath(GetWorld()));
}

void LocationsDataService::ResetProgress() {
    ConstructDefaultLocationsInformation();
    SaveInformation();
}

void LocationsDataService::SubmitLocationWin() {
    const int next = GetActiveLocation() + 1;
    if (!IsListIndex(next) || LocationsData()[static_cast<std::size_t>(next)].Open) {
        return;
    }
    locationsDataSavable_.ChangeLocationOpened(next, true);
    locationsDataSavable_.ChangeActiveLocationIndex(next);
    SaveInformation();
}

void LocationsDataService::SubmitTreasureHunterWin() {
    locationsDataSavable_.SaveTreasureHunterLevelIncrease();
    SaveInformation();
}

void LocationsDataService::SubmitActiveLocation(int locationIndex) {
    if (!IsListIndex(locationIndex)) {
        return;
    }
    locationsDataSavable_.ChangeActiveLocationIndex(locationIndex);
    SaveInformation();
}

void LocationsDataService::SubmitLocationBestScore(int value) {
    if (locationsDataSavable_.TrySetLocationBestScore(GetActiveLocation(), value)) {
        SaveInformation();
    }
}

void LocationsDataService::SubmitTreasureHunterBestScore(int value) {
    if (value <= GetTreasureHunterBestScore()) {
        return;
    }
    locationsDataSavable_.SetTreasureHunterBestScore(value);
    SaveInformation();
}

void LocationsDataService::ConstructDefaultLocationsInformation() {
    std::vector<LocationDataClass> locations(static_cast<std::size_t>(PlayableLocationCount()));
    locations.front().Open = true;
    locationsDataSavable_.CreateInformation(SaveSystemPaths::LocationsSavePath(GetWorld()));
    locationsDataSavable_.ChangeLocationsData(std::move(locations));
}

void LocationsDataService::LoadLocationsInformation() {
    const std::string path = SaveSystemPaths::LocationsSavePath(GetWorld());
    const bool loaded = locationsDataSavable_.LoadInformation(GetWorld(), path);
    // A local file that must be left alone still wins over a cloud copy.
    possibleToAddExternalSafe_ = !loaded && !locationsDataSavable_.IsSavingRefused(path);
    if (!loaded) {
        ResetProgress();
    }
}

bool LocationsDataService::IsListIndex(int index) const {
    return index >= 0 && index < static_cast<int>(LocationsData().size());
}

} // namespace vexium
