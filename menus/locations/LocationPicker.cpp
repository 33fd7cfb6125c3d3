/*
 * Keeps two indexes: the island the carousel rests on, and the last open island it rested on,
 * which is the one SelectLocation submits. Show moves the carousel to the active location and
 * calls HandleLocationSelected itself, which redraws the name, buttons and lock text; later stops
 * go through the same method. InSelecting hides the button containers during a swipe, and the next
 * stop decides whether they return. Close can lead to a rating prompt, while SelectLocation hides
 * the picker without going through Close.
 */
#include "menus/locations/LocationPicker.h"

#include "core/services/ServicesContainer.h"
#include "core/utilities/SceneObjectHelpers.h"
#include "data/locations/LocationsDataService.h"
#include "engine/core/World.h"
#include "menus/locations/LocationNarrative.h"
#include "menus/settings/RateUs.h"

#include <string>

namespace vexium {

namespace {

LocationsDataService* Locations() {
    return ServicesContainer::GetService<LocationsDataService>();
}

} // namespace

void LocationPicker::OnEnable() {
    const LocationsDataService* const locations = Locations();
    if (locations == nullptr) {
        return;
    }
    currentLocationIndex_ = locations->GetActiveLocation();
    if (engine::SnapScroll* const carousel = scene_.simpleScrollSnap.Get()) {
        carousel->SetStartingPanel(currentLocationIndex_);
    }
    if (engine::Text* const name = scene_.locationName.Get()) {
        name->SetText(locations->GetActiveLocationName());
    }
}

void LocationPicker::Show() {
    SetShown(scene_.picker, true);
    const LocationsDataService* const locations = Locations();
    engine::SnapScroll* const carousel = scene_.simpleScrollSnap.Get();
    if (locations != nullptr && carousel != nullptr) {
        carousel->GoToPanel(locations->GetActiveLocation(), true);
        // Called directly, so the labels and buttons are drawn without waiting for the carousel to
        // report a stop.
        HandleLocationSelected(locations->GetActiveLocation());
    }
}

void LocationPicker::HandleLocationSelected(int current) {
    const LocationsDataService* const locations = Locations();
    // The upper bound is inclusive: with 5 playable locations index 5 still passes, so one island
    // beyond the playable ones can show its name.
    if (locations == nullptr || current < 0 || current > locations->PlayableLocationCount()) {
        return;
    }
    const std::string name = locations->GetLocationName(current);
    if (engine::Text* const shown = scene_.locationName.Get()) {
        shown->SetText(name);
    }
    currentLocationIndex_ = current;
    const bool isActive = current == locations->GetActiveLocation();
    SetShown(scene_.selectButton, !isActive);
    SetShown(scene_.selectedText, isActive);
    const int open = locations->CountOpenLocations();
    engine::Text* const locked = scene_.lockedText.Get();
    // Returns before the containers are shown and before currentSelectedLocation_ changes, so
    // whatever InSelecting hid stays hidden and the earlier selection is kept.
    if (name == kComingSoon) {
        if (locked != nullptr) {
            locked->GetGameObject().SetActive(false);
        }
        return;
    }
    // `open` is a count and `current` starts at 0. With 3 open, island 2 passes (3 < 3 is false)
    // and island 3 is locked (3 < 4). Its text says "Clear chapter 3", because a zero-based index
    // equals the one-based number of the chapter before it.
    if (open < current + 1) {
        SetShown(scene_.narrativeContainerButton, false);
        SetShown(scene_.selectContainerButton, false);
        // The button was turned on above for any island that is not the active one, so a locked
        // island has to turn it off again.
        SetShown(scene_.selectButton, false);
        if (locked != nullptr) {
            locked->GetGameObject().SetActive(true);
            locked->SetText("Clear chapter " + std::to_string(current) + " to unlock");
        }
    } else {
        SetShown(scene_.narrativeContainerButton, true);
        SetShown(scene_.selectContainerButton, true);
        if (locked != nullptr) {
            locked->GetGameObject().SetActive(false);
        }
        // Reached by open islands only, so resting on a locked one never changes what
        // SelectLocation submits.
        currentSelectedLocation_ = current;
    }
    // The newest open chapter has no replay yet: with 3 open, islands 0 and 1 show the button and
    // island 2 does not (3 < 3).
    SetShown(scene_.narrativeButton, current + 1 < open);
}

void LocationPicker::InSelecting() {
    SetShown(scene_.narrativeContainerButton, false);
    SetShown(scene_.selectContainerButton, false);
}

void LocationPicker::SelectLocation() {
    if (LocationsDataService* const locations = Locations()) {
        locations->SubmitActiveLocation(currentSelectedLocation_);
    }
    // Raised after the submit, so listeners run once the choice has been handed to the service.
    // The 0 is a fixed payload and does not carry the chosen index.
    if (onActiveLocationChanged_ != nullptr) {
        onActiveLocationChanged_->RaiseEvent(0);
    }
    SetShown(scene_.picker, false);
}

void LocationPicker::DisplayNarrative() {
    if (LocationNarrative* const narrative = scene_.locationNarrative.Get()) {
        narrative->DisplayNarrativeFromLocationPicker(currentLocationIndex_);
    }
}

void LocationPicker::Close() {
    SetShown(scene_.picker, false);
    const LocationsDataService* const locations = Locations();
    if (locations == nullptr) {
        return;
    }
    const engine::PreferenceStore& prefs = GetWorld().Prefs();
    const auto answer = [&prefs](int index) { return prefs.GetInt(RateUs::KeyOf(index), 0); };
    const int active = locations->GetActiveLocation();
    // Prompt numbers are the active index plus one, and 0 means no prompt. Later prompts depend on
    // earlier answers: with active 4, prompt 5 is picked only when prompts 2 and 3 both hold
    // kClosed.
    int prompt = 0;
    if (active == 1) {
        prompt = 2;
    } else if (active == 2 && answer(2) == RateUs::kClosed) {
        prompt = 3;
    } else if (active == 4 && answer(2) == RateUs::kClosed && answer(3) == RateUs::kClosed) {
        prompt = 5;
    }
    // A prompt without a stored answer reads as 0 through the default, so any other stored value
    // keeps it from being asked again.
    if (prompt != 0 && answer(prompt) == 0) {
        if (RateUs* const rateUs = RateUs::I()) {
            rateUs->Show(prompt);
        }
    }
}

} // namespace vexium
