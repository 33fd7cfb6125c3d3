#include "menus/PopUpDisplayController.h"

#include "core/services/ServicesContainer.h"
#include "data/experience/PlayerExperienceService.h"
#include "engine/platform/Log.h"
#include "tutorial/TutorialControlService.h"
#include "tutorial/TutorialStageEvent.h"
#include "tutorial/TutorialTriggerCodes.h"

namespace vexium {

namespace {

constexpr int kFirstVisitExperience = 100;

} // namespace

void PopUpDisplayController::GameLaunched() {
    const TutorialControlService* const tutorial = ServicesContainer::GetService<TutorialControlService>();
    PlayerExperienceService* const experience = ServicesContainer::GetService<PlayerExperienceService>();
    if (tutorial == nullptr || experience == nullptr) {
        engine::Log::Error("PopUpDisplayController: the tutorial or the experience service is not installed");
        return;
    }
    const TutorialStageEvent step = tutorial->ActiveTutorialStage();
    const int stage = step.TutorialStage();
    const int subStage = step.TutorialSubStage();
    if (stage == 2 && experience->CurrentLevel() == 1) {
        // The level-up popup that shows the new level is not part of the menu yet.
        experience->SubmitExperience(kFirstVisitExperience);
    }
    const int level = experience->CurrentLevel();
    if (level > 4 && stage == 4 && subStage == 1) {
        // The code of the level-4 unlock notice, which no step listens to.
        RaiseTutorialCode(TutorialTriggerCodes::LevelUnlockNotice(4));
    } else if (stage > 3) {
        DisplayMonthlyLogin();
    } else if (stage == 3 && subStage == 1) {
        RaiseTutorialCode(TutorialTriggerCodes::WeaponryUnlockNotice);
    } else if (stage == 2 && subStage == 1) {
        RaiseTutorialCode(TutorialTriggerCodes::StoreHint);
    }
}

void PopUpDisplayController::CheckDisplayable(bool isPlayerWon, bool hasQuit, int newExperienceGained,
                                              int narrativeIndex, bool isNewLocation, bool isPiggy) {
    isPiggy_ = isPiggy;
    hasQuit_ = hasQuit;
    if (isPlayerWon) {
        DisplayLocationNarrative(narrativeIndex, isNewLocation);
    }
    CheckLevelUp(newExperienceGained);
}

void PopUpDisplayController::DisplayLocationNarrative(int /*narrativeIndex*/, bool /*isNewLocation*/) {
    // The location's story panel is not part of the menu yet; the sequence goes straight on.
}

void PopUpDisplayController::CheckLevelUp(int newExperienceGained) {
    PlayerExperienceService* const experience = ServicesContainer::GetService<PlayerExperienceService>();
    if (experience == nullptr) {
        engine::Log::Error("PopUpDisplayController: the experience service is not installed, so the run's "
                           "experience was not paid");
        return;
    }
    // The level-up popup and the piggy-bank step that follow are not part of the menu yet.
    experience->SubmitExperience(newExperienceGained);
}

void PopUpDisplayController::DisplayMonthlyLogin() {
    // The calendar opens at launch from account level 6 on when a reward is due; the calendar popup
    // is not part of the menu yet, so there is nothing to open.
}

void PopUpDisplayController::RaiseTutorialCode(int code) {
    if (tutorialEvent_ != nullptr) {
        tutorialEvent_->RaisedEvent(code);
    }
}

} // namespace vexium
