#include "data/locations/LocationsDataService.h"

#include "data/hub/SaveSystemPaths.h"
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
    if (!IsListIndex(GetActiveLocation())) {
        return;
    }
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

std::vector<LocationDataClass> LocationsDataService::DefaultLocationList() const {
    std::vector<LocationDataClass> locations(static_cast<std::size_t>(PlayableLocationCount()));
    locations.front().Open = true;
    return locations;
}

void LocationsDataService::ConstructDefaultLocationsInformation() {
    locationsDataSavable_.CreateInformation(SaveSystemPaths::LocationsSavePath(GetWorld()));
    locationsDataSavable_.ChangeLocationsData(DefaultLocationList());
}

void LocationsDataService::LoadLocationsInformation() {
    const std::string path = SaveSystemPaths::LocationsSavePath(GetWorld());
    const bool loaded = locationsDataSavable_.LoadInformation(GetWorld(), path);
    // A local file that must be left alone still wins over a cloud copy.
    possibleToAddExternalSafe_ = !loaded && !locationsDataSavable_.IsSavingRefused(path);
    if (!loaded) {
        ResetProgress();
        return;
    }
    KeepActiveLocationInList(path);
}

void LocationsDataService::KeepActiveLocationInList(const std::string& path) {
    const int active = GetActiveLocation();
    if (IsListIndex(active)) {
        return;
    }
    const std::vector<LocationDataClass>& locations = LocationsData();
    int repaired = 0;
    if (locations.empty()) {
        // No list to point into: the default one, with the Treasure Hunter progress kept.
        locationsDataSavable_.ChangeLocationsData(DefaultLocationList());
        locationsDataSavable_.ChangeActiveLocationIndex(0);
    } else {
        // The furthest location the player has opened.
        for (int i = static_cast<int>(locations.size()) - 1; i > 0; --i) {
            if (locations[static_cast<std::size_t>(i)].Open) {
                repaired = i;
                break;
            }
        }
        locationsDataSavable_.ChangeActiveLocationIndex(repaired);
    }
    engine::Log::Warning("Locations file \"" + path + "\": the active location " + std::to_string(active) +
                         " is not one of its " + std::to_string(locations.size()) +
                         " locations; the active location is now " + std::to_string(repaired));
    SaveInformation();
}

bool LocationsDataService::IsListIndex(int index) const {
    return index >= 0 && index < static_cast<int>(LocationsData().size());
}

} // namespace vexium
