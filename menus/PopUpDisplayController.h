#pragma once

#include "flow/MenuPopupSequence.h"
#include "tutorial/TutorialTriggerEvent.h"

#include <memory>
#include <utility>

namespace vexium {

// Decides which popups appear on the menu without the player asking, and in which order: the launch
// step (the first opening of the menu after start-up) and the start of the end-of-run sequence. The
// popups themselves (story, level-up, piggy bank) are not part of the menu yet.
class PopUpDisplayController : public MenuPopupSequence {
public:
    // Called once when the menu opens after start-up. On the very first menu visit (tutorial stage
    // 2 at account level 1) the account gets 100 experience; then, by the tutorial step and the
    // level: step 4.1 above level 4 raises tutorial code 4; a stage above 3 opens the monthly
    // login; step 3.1 raises code 301; step 2.1 raises code 2.
    void GameLaunched() override;

    // Back from a run: remembers whether to open the piggy bank later and whether the player quit,
    // shows the location's story after a win, then pays the run's experience to the account.
    void CheckDisplayable(bool isPlayerWon, bool hasQuit, int newExperienceGained, int narrativeIndex,
                          bool isNewLocation, bool isPiggy) override;

    bool IsPiggy() const { return isPiggy_; }
    bool HasQuit() const { return hasQuit_; }

    // Scene set-up: the menu scene's tutorial trigger channel.
    void SetTutorialEvent(std::shared_ptr<TutorialTriggerEvent> tutorialEvent) {
        tutorialEvent_ = std::move(tutorialEvent);
    }

private:
    void DisplayMonthlyLogin();
    void DisplayLocationNarrative(int narrativeIndex, bool isNewLocation);
    void CheckLevelUp(int newExperienceGained);
    void RaiseTutorialCode(int code);

    std::shared_ptr<TutorialTriggerEvent> tutorialEvent_;
    bool isPiggy_ = false;
    bool hasQuit_ = false;
};

} // namespace vexium
