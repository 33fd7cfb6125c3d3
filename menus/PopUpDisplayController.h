#pragma once

#include "engine/core/Component.h"
#include "tutorial/TutorialTriggerEvent.h"

#include <memory>
#include <utility>

namespace vexium {

// Decides which popups appear on the menu without the player asking, and in which order. So far
// only the launch step is here: the first opening of the menu after start-up.
class PopUpDisplayController : public engine::Component {
public:
    // Called once when the menu opens after start-up. On the very first menu visit (tutorial stage
    // 2 at account level 1) the account gets 100 experience; then, by the tutorial step and the
    // level: step 4.1 above level 4 raises tutorial code 4; a stage above 3 opens the monthly
    // login; step 3.1 raises code 301; step 2.1 raises code 2.
    void GameLaunched();

    // Scene set-up: the menu scene's tutorial trigger channel.
    void SetTutorialEvent(std::shared_ptr<TutorialTriggerEvent> tutorialEvent) {
        tutorialEvent_ = std::move(tutorialEvent);
    }

private:
    void DisplayMonthlyLogin();
    void RaiseTutorialCode(int code);

    std::shared_ptr<TutorialTriggerEvent> tutorialEvent_;
};

} // namespace vexium
