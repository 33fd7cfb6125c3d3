/*
 * Shows a location's story panel and keeps the callback that waits behind it. DisplayNarrative
 * stores the index, the flag and the callback, and CloseNarrative reads them back to hide the
 * panel, report the close and run the callback. A replay uses the same fields with the flag down
 * and no callback, so closing it only hides the panel.
 */
#include "menus/locations/LocationNarrative.h"

#include "online/platform/KCustomAnalytics.h"

#include <utility>

namespace vexium {

void LocationNarrative::SetNarrativeLocations(std::vector<engine::Ref<engine::GameObject>> panels) {
    narrativeLocations_ = std::move(panels);
    for (const engine::Ref<engine::GameObject>& panel : narrativeLocations_) {
        if (engine::GameObject* const live = panel.Get()) {
            live->SetActive(false);
        }
    }
}

engine::GameObject* LocationNarrative::PanelOf(int index) const {
    // Callers pass indexes without checking them, so a location with no panel ends up here as
    // null. With 3 panels, 0 to 2 pass, while -1 and 3 give null.
    if (index < 0 || index >= static_cast<int>(narrativeLocations_.size())) {
        return nullptr;
    }
    return narrativeLocations_[static_cast<std::size_t>(index)].Get();
}

bool LocationNarrative::IsShown() const {
    const engine::GameObject* const panel = PanelOf(locationIndex_);
    return panel != nullptr && panel->ActiveSelf();
}

void LocationNarrative::DisplayNarrative(int locationIndex, bool isNewLocation, Callback callback) {
    locationIndex_ = locationIndex;
    isNewLocation_ = isNewLocation;
    callback_ = std::move(callback);
    if (isNewLocation) {
        // Reported before the panel is looked up, so a new location without a panel counts as
        // appeared too and then falls through to the callback below.
        KCustomAnalytics::LocationNarrativeAppeared(locationIndex);
        if (engine::GameObject* const panel = PanelOf(locationIndex)) {
            panel->SetActive(true);
            activeAnimator_ = panel->GetComponent<engine::Animator>();
            return;
        }
    }
    if (callback_) {
        // The member is emptied before the call because the callback may start another narrative
        // and store its own callback; clearing afterwards would wipe that one. A moved-from
        // std::function has no specified content, hence the explicit nullptr.
        const Callback now = std::move(callback_);
        callback_ = nullptr;
        now();
    }
}

void LocationNarrative::DisplayNarrativeFromLocationPicker(int locationIndex) {
    // A replay is not the after-run story: closing it must not run that story's chain (and grant
    // its run's experience) a second time.
    locationIndex_ = locationIndex;
    isNewLocation_ = false;
    callback_ = nullptr;
    if (engine::GameObject* const panel = PanelOf(locationIndex)) {
        panel->SetActive(true);
        activeAnimator_ = panel->GetComponent<engine::Animator>();
    }
}

void LocationNarrative::SkipLength() {
    if (engine::Animator* const animator = activeAnimator_.Get()) {
        animator->SetTrigger(kSkip);
    }
}

void LocationNarrative::CloseNarrative() {
    if (engine::GameObject* const panel = PanelOf(locationIndex_)) {
        panel->SetActive(false);
    }
    // Must be read before the flag is cleared below. A replay has it false, so its close is not
    // reported.
    if (isNewLocation_) {
        KCustomAnalytics::LocationNarrativeClosed(locationIndex_);
    }
    // Once: a second close of the same story runs nothing more.
    isNewLocation_ = false;
    if (callback_) {
        const Callback next = std::move(callback_);
        callback_ = nullptr;
        next();
    }
}

} // namespace vexium
