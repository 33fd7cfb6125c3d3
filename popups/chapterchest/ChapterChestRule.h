#pragma once

#include "data/locations/ChapterChestSO.h"
#include "data/locations/LocationDataClass.h"

#include <span>

namespace vexium {

class LocationsDataService;

// Which chest of the chapter-chest track is current and whether it can be claimed. The chests are
// claimed strictly in order, so the number claimed so far is the whole of the player's progress.
class ChapterChestRule {
public:
    ChapterChestRule() = delete;

    // The index of the current chest: the claimed count clamped to the track (0 for an empty track).
    static int CurrentIndex(const ChapterChestSO& track, int claimedCount);

    // Whether the current chest can be claimed. The track's last chest never can: it is what the
    // popup shows once every earlier one is claimed. A chapter's last chest asks for the chapter to
    // be cleared (the location after it open: `openLocations` - 1 at least its chapter number); any
    // other asks for a best score in its chapter's location of at least its kill count. A chapter
    // without a location in `locations` is not claimable.
    static bool IsClaimable(const ChapterChestSO& track, int claimedCount, int openLocations,
                            std::span<const LocationDataClass> locations);

    // The same for the player's records: the track and the locations of the locations service, the
    // claimed count of the hub. False while either is missing or no track is set.
    static bool IsCurrentClaimable();
};

} // namespace vexium
