/*
 * Shows the account level and fills its bar from the total experience, raising the level as the
 * count passes each threshold.
 */
#include "menus/header/ExperienceDisplay.h"

#include "core/services/ServicesContainer.h"
#include "data/experience/PlayerExperienceService.h"

#include <string>

namespace vexium {

void ExperienceDisplay::OnEnable() {
    if (const PlayerExperienceService* const experience =
            ServicesContainer::GetService<PlayerExperienceService>()) {
        SetCurrentValue(experience->Experience());
        currentLevel_ = experience->CurrentLevel();
    }
    UpdateDisplay();
}

void ExperienceDisplay::UpdateDisplay() {
    while (true) {
        if (engine::Text* const text = ShownText()) {
            text->SetText(std::to_string(currentLevel_));
        }
        const int low = PlayerExperienceService::GetTotalExperienceUntilLevel(currentLevel_);
        const int high = PlayerExperienceService::GetTotalExperienceUntilLevel(currentLevel_ + 1);
        const int span = high - low;
        if (engine::Image* const bar = progressImage_.Get()) {
            bar->SetFillAmount(span > 0 ? static_cast<float>(CurrentValue() - low) / static_cast<float>(span)
                                        : 1.0f);
        }
        // If a level ran from 100 to 250, a count of 250 would fill the bar and stay, while 251
        // would step up and redraw from 250. A span of 0 or less shows a full bar and ends the
        // loop.
        if (span <= 0 || CurrentValue() - low <= span) {
            return;
        }
        ++currentLevel_;
    }
}

} // namespace vexium
