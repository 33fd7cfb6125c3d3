#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "flow/MenuPopupSequence.h"
#include "tutorial/TutorialTriggerEvent.h"

#include <functional>
#include <memory>
#include <utility>

namespace vexium {

class LevelUp;
class LocationNarrative;
class MonthlyLogin;
class PiggyBank;
class SpecialOffer;

// Decides which popups appear on the menu without the player asking, and chains them so that each
// opens only once the one before it is closed.
//
// At launch: the very first menu visit (tutorial stage 2 at account level 1) gets 100 experience and
// its level-up popup; then, by the tutorial step and the level, a tutorial code or the monthly login
// calendar (from account level 6, while a day or a milestone is there to claim).
//
// Back from a run: the run's experience is paid at once; the location's story after a win, then a
// level-up popup for each level the run gained, then the badges refresh, and after them the piggy
// bank (half a second of game time later, when the run's end screen asked for it) and the special
// offer (after a quit or up to level 3, and after the piggy bank is closed).
class PopUpDisplayController : public MenuPopupSequence {
public:
    // The wait between the end of the level-up step and the piggy bank, in game time.
    static constexpr double PiggyBankDelay = 0.5;
    // The experience the very first menu visit grants (worth the whole of level 2 at level 1).
    static constexpr int FirstVisitExperience = 100;

    // The popups it opens; set in the scene.
    struct Popups {
        engine::Ref<LocationNarrative> locationNarrative;
        engine::Ref<LevelUp> levelUp;
        engine::Ref<SpecialOffer> specialOffer;
        engine::Ref<MonthlyLogin> monthlyLogin;
        engine::Ref<PiggyBank> piggyBank;
    };
    void SetPopups(Popups popups) { popups_ = std::move(popups); }
    void SetTutorialEvent(std::shared_ptr<TutorialTriggerEvent> tutorialEvent) {
        tutorialEvent_ = std::move(tutorialEvent);
    }
    void SetUpdateBadgesChannel(std::shared_ptr<IntEventChannelSO> channel) {
        updateBadgesChannel_ = std::move(channel);
    }

    // Called once when the menu opens after start-up.
    void GameLaunched() override;

    // Called after every run, once the menu shows and the run's coins are credited.
    void CheckDisplayable(bool isPlayerWon, bool hasQuit, int newExperienceGained, int narrativeIndex,
                          bool isNewLocation, bool isPiggy) override;

    // The last run's flags, kept for the steps of its chain.
    bool ShouldOpenPiggy() const { return shouldOpenPiggy_; }
    bool HasPlayerQuit() const { return hasPlayerQuit_; }
    bool IsPiggyBankWaiting() const { return IsRoutineRunning(piggyBankRoutine_); }

private:
    // The account levels one award of experience reached, first to last; empty when it reached none.
    struct LevelsGained {
        int first = 0;
        int last = -1;
    };

    // Pays `experience` to the account, which saves it at once.
    LevelsGained SubmitExperience(int experience);
    // Opens the level-up popup once per level gained, in turn, and runs `next` once the last one is
    // closed; with no level gained `next` runs at once.
    void CheckLevelUp(LevelsGained gained, std::function<void()> next);
    void DisplayPiggyBank();
    engine::Routine DisplayPiggyBankRoutine();
    void DisplaySpecialOffer();
    void DisplayMonthlyLogin();
    void RaiseTutorialCode(int code);
    // A call of `step` on this controller while it still exists, for the popups' close callbacks.
    std::function<void()> Later(void (PopUpDisplayController::*step)());

    Popups popups_;
    std::shared_ptr<TutorialTriggerEvent> tutorialEvent_;
    std::shared_ptr<IntEventChannelSO> updateBadgesChannel_;
    engine::RoutineHandle piggyBankRoutine_;
    bool hasPlayerQuit_ = false;
    bool shouldOpenPiggy_ = false;
};

} // namespace vexium
