/*
 * Tints an island's picture and toggles its lock from the count of open locations. SetUp only
 * stores its arguments; they take effect the next time the component is enabled, which is also
 * when a newly opened chapter shows.
 */
#include "menus/locations/LocationPickerIsland.h"

#include "core/services/ServicesContainer.h"
#include "data/locations/LocationsDataService.h"

namespace vexium {

void LocationPickerIsland::SetUp(int locationIndex, engine::Image& locationImage,
                                 engine::GameObject& lockObject) {
    locationIndex_ = locationIndex;
    locationImage_ = locationImage;
    lockObject_ = lockObject;
}

void LocationPickerIsland::OnEnable() {
    const LocationsDataService* const locations = ServicesContainer::GetService<LocationsDataService>();
    // Without the service one location counts as open, so island 0 is drawn open and the others
    // locked.
    const int open = locations != nullptr ? locations->CountOpenLocations() : 1;
    const bool isOpen = locationIndex_ < open;
    if (engine::Image* const image = locationImage_.Get()) {
        image->SetColor(isOpen ? engine::Color::White() : kLockedTint);
    }
    if (engine::GameObject* const lock = lockObject_.Get()) {
        lock->SetActive(!isOpen);
    }
}

} // namespace vexium
