#pragma once

#include "core/services/InstantService.h"
#include "data/locations/ChapterChestSO.h"
#include "data/locations/LocationProgressDataClass.h"
#include "data/locations/LocationsDataSavable.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vexium {

// Which locations of the chapter list are open, the active one, each location's best score, and the
// Treasure Hunter level and best score. Winning a location opens the next one. Kept in its own save
// file; every change is saved at once.
class LocationsDataService : public InstantService {
public:
    LocationsDataService();

    // The first call loads the file (writing the default list when there is none); later calls do
    // nothing.
    void InitializeService() override;

    // Read-only; empty before the load.
    const std::vector<LocationDataClass>& LocationsData() const {
        return locationsDataSavable_.LocationsData();
    }
    int GetActiveLocation() const { return locationsDataSavable_.ActiveLocationIndex(); }
    std::string GetActiveLocationName() const { return GetLocationName(GetActiveLocation()); }
    // One of the ten titles, the last being the placeholder after the ninth location; std::out_of_range
    // for any other index.
    std::string GetLocationName(int index) const;
    int GetTreasureHunterLevel() const { return locationsDataSavable_.TreasureHunterLevel(); }
    int GetTreasureHunterBestScore() const { return locationsDataSavable_.TreasureHunterBestScore(); }
    // 1 while there is no list.
    int CountOpenLocations() const;
    int CountTotalLocations() const;
    // The nine chapters of the chapter list (the titles without the placeholder after them).
    int PlayableLocationCount() const { return static_cast<int>(locationNames_.size()) - 1; }

    // The chapter-chest track, set in the scene; nothing until then.
    const std::shared_ptr<const ChapterChestSO>& GetChapterChestSO() const { return chapterChestSo_; }
    void SetChapterChestSO(std::shared_ptr<const ChapterChestSO> track) {
        chapterChestSo_ = std::move(track);
    }

    LocationProgressDataClass GetSerializableProgress() const;
    // A cloud copy, taken once and only when no local file was found at load: its active index and
    // location list replace the local ones, the Treasure Hunter values stay local. Only a copy with
    // one entry per location, scores of 0 or more and an active index inside the list is taken.
    bool TrySetExperienceProgress(const LocationProgressDataClass& progress);

    void SaveInformation();
    // The default list, saved.
    void ResetProgress();
    void SubmitLocationWin();
    void SubmitTreasureHunterWin();
    void SubmitActiveLocation(int locationIndex);
    void SubmitLocationBestScore(int value);
    void SubmitTreasureHunterBestScore(int value);

private:
    // Every playable location, the first one open.
    std::vector<LocationDataClass> DefaultLocationList() const;
    void ConstructDefaultLocationsInformation();
    void LoadLocationsInformation();
    // A file read back with its active index outside its list: the index becomes the furthest open
    // location (the default list when there is none), logged and saved.
    void KeepActiveLocationInList(const std::string& path);
    bool IsListIndex(int index) const;

    std::shared_ptr<const ChapterChestSO> chapterChestSo_;
    LocationsDataSavable locationsDataSavable_;
    std::vector<std::string> locationNames_;
    bool possibleToAddExternalSafe_ = false;
    bool initialized_ = false;
};

} // namespace vexium
