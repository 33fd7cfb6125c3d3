/*
 * Works out the current chest from the claimed count and tests its condition against the player's
 * progress. IsCurrentClaimable gathers the live records and passes them to IsClaimable, which
 * relies on CurrentIndex for the position.
 */
#include "popups/chapterchest/ChapterChestRule.h"

#include "core/services/ServicesContainer.h"
#include "data/hub/DataController.h"
#include "data/locations/LocationsDataService.h"

#include <algorithm>
#include <cstddef>

namespace vexium {

int ChapterChestRule::CurrentIndex(const ChapterChestSO& track, int claimedCount) {
    const int count = static_cast<int>(track.chapterChestItems.size());
    // With five chests, a count of 2 gives index 2 and a count of 7 gives 4. The inner max keeps
    // the upper bound at 0 for an empty track, as std::clamp requires bounds in order.
    return std::clamp(claimedCount, 0, std::max(0, count - 1));
}

bool ChapterChestRule::IsClaimable(const ChapterChestSO& track, int claimedCount, int openLocations,
                                   std::span<const LocationDataClass> locations) {
    const int count = static_cast<int>(track.chapterChestItems.size());
    const int index = CurrentIndex(track, claimedCount);
    // Also true for an empty track (0 + 1 >= 0), so the access below is always in range.
    if (index + 1 >= count) {
        return false;
    }
    const ChapterChestItem& item = track.chapterChestItems[static_cast<std::size_t>(index)];
    if (item.isLastOneInChapter) {
        return openLocations - 1 >= item.chapterNumber;
    }
    const int location = item.chapterNumber - 1;
    if (location < 0 || location >= static_cast<int>(locations.size())) {
        return false;
    }
    return locations[static_cast<std::size_t>(location)].BestScore >= item.amountToKill;
}

bool ChapterChestRule::IsCurrentClaimable() {
    const LocationsDataService* const locations = ServicesContainer::GetService<LocationsDataService>();
    const DataController* const hub = DataController::I();
    if (locations == nullptr || hub == nullptr || locations->GetChapterChestSO() == nullptr) {
        return false;
    }
    return IsClaimable(*locations->GetChapterChestSO(), hub->Progress().ClaimedChestChapters,
                       locations->CountOpenLocations(), locations->LocationsData());
}

} // namespace vexium
