/*
 * Keeps the panel in step with the active location by reading the location service afresh on each
 * redraw. Enabling the panel and a raise of the channel both lead to UpdateLocationText, which
 * fills in whichever parts the scene has.
 */
#include "menus/locations/HomeLocationController.h"

#include "core/services/ServicesContainer.h"
#include "data/locations/LocationsDataService.h"

#include <string>

namespace vexium {

// The old channel is left before the pointer is replaced, as it cannot be reached through this
// member afterwards. The cast picks the overload that takes an int.
void HomeLocationController::SetOnActiveLocationChanged(std::shared_ptr<IntEventChannelSO> channel) {
    using Redraw = void (HomeLocationController::*)(int);
    if (onActiveLocationChanged_ != nullptr && onActiveLocationChanged_->onEvent) {
        onActiveLocationChanged_->onEvent->RemoveListener(
            this, static_cast<Redraw>(&HomeLocationController::UpdateLocationText));
    }
    onActiveLocationChanged_ = std::move(channel);
    if (onActiveLocationChanged_ != nullptr && onActiveLocationChanged_->onEvent) {
        onActiveLocationChanged_->onEvent->AddListener(
            this, static_cast<Redraw>(&HomeLocationController::UpdateLocationText));
    }
}

void HomeLocationController::OnDestroy() {
    // Passing null only unsubscribes, so a channel that outlives the panel keeps no listener to
    // it.
    SetOnActiveLocationChanged(nullptr);
}

void HomeLocationController::OnEnable() {
    UpdateLocationText();
}

void HomeLocationController::UpdateLocationText() {
    const LocationsDataService* const locations = ServicesContainer::GetService<LocationsDataService>();
    if (locations == nullptr) {
        return;
    }
    const int active = locations->GetActiveLocation();
    if (engine::Text* const name = scene_.locationNameText.Get()) {
        name->SetText(locations->GetActiveLocationName());
    }
    if (engine::Text* const streak = scene_.locationStreakText.Get()) {
        const auto& list = locations->LocationsData();
        // An index outside the list shows a score of 0.
        const int best = active >= 0 && active < static_cast<int>(list.size())
                             ? list[static_cast<std::size_t>(active)].BestScore
                             : 0;
        streak->SetText(std::to_string(best));
    }
    if (engine::Image* const image = scene_.locationImage.Get()) {
        // With two pictures and active index 2, the previous picture stays.
        if (active >= 0 && active < static_cast<int>(scene_.locationSprites.size())) {
            image->SetSpriteId(scene_.locationSprites[static_cast<std::size_t>(active)]);
        }
    }
}

} // namespace vexium
