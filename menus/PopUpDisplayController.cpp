#include "menus/PopUpDisplayController.h"

#include "core/services/ServicesContainer.h"
#include "data/experience/PlayerExperienceService.h"
#include "data/store/StoreDataController.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "menus/home/HomeMenuController.h"
#include "menus/locations/LocationNarrative.h"
#include "popups/levelup/LevelUp.h"
#include "popups/monthlylogin/MonthlyLogin.h"
#include "popups/offer/OfferPopUp.h"
#include "popups/piggybank/PiggyBank.h"
#include "tutorial/TutorialControlService.h"
#include "tutorial/TutorialStageEvent.h"
#include "tutorial/TutorialTriggerCodes.h"

#include <optional>

namespace vexium {

namespace {

// The calendar opens by itself at launch from this account level on.
constexpr int kMonthlyLoginLaunchLevel = 6;
// Up to this account level a run's end offers the special offer even when the player did not quit.
constexpr int kSpecialOfferUpToLevel = 3;

std::optional<TutorialStageEvent> ActiveStep() {
    if (const TutorialControlService* const tutorial =
            ServicesContainer::GetService<TutorialControlService>()) {
        return tutorial->ActiveTutorialStage();
    }
    return std::nullopt;
}

PlayerExperienceService* Account() {
    return ServicesContainer::GetService<PlayerExperienceService>();
}

} // namespace

std::function<void()> PopUpDisplayController::Later(void (PopUpDisplayController::*step)()) {
    return [self = engine::Ref<PopUpDisplayController>(*this), step] {
        if (PopUpDisplayController* const live = self.Get()) {
            (live->*step)();
        }
    };
}

void PopUpDisplayController::GameLaunched() {
    const std::optional<TutorialStageEvent> step = ActiveStep();
    PlayerExperienceService* const experience = Account();
    if (!step || experience == nullptr) {
        engine::Log::Error("PopUpDisplayController: the tutorial or the experience service is not installed");
        return;
    }
    const int stage = step->TutorialStage();
    const int subStage = step->TutorialSubStage();
    if (stage == 2 && experience->CurrentLevel() == 1) {
        // The very first menu visit: the level-up popup shows the new level, and nothing follows it.
        CheckLevelUp(SubmitExperience(FirstVisitExperience), {});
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

void PopUpDisplayController::DisplayMonthlyLogin() {
    const PlayerExperienceService* const experience = Account();
    if (experience == nullptr || experience->CurrentLevel() < kMonthlyLoginLaunchLevel) {
        return;
    }
    // The home page's calendar badge asks the same: a milestone to claim, or today still open. A
    // record not yet renewed for this month has no entry for today and opens nothing.
    if (!HomeMenuController::IsMonthlyLoginClaimable(GetWorld().Clock().Now().Day())) {
        return;
    }
    if (MonthlyLogin* const calendar = popups_.monthlyLogin.Get()) {
        calendar->Show();
    }
}

void PopUpDisplayController::CheckDisplayable(bool isPlayerWon, bool hasQuit, int newExperienceGained,
                                              int narrativeIndex, bool isNewLocation, bool isPiggy) {
    shouldOpenPiggy_ = isPiggy;
    hasPlayerQuit_ = hasQuit;
    // The run's experience is paid (and saved) now, so a player who leaves the game while the
    // story shows keeps it; only its level-up popups wait for the story to close.
    const LevelsGained gained = SubmitExperience(newExperienceGained);
    LocationNarrative* const narrative = popups_.locationNarrative.Get();
    if (!isPlayerWon || narrative == nullptr) {
        CheckLevelUp(gained, Later(&PopUpDisplayController::DisplayPiggyBank));
        return;
    }
    narrative->DisplayNarrative(
        narrativeIndex, isNewLocation, [self = engine::Ref<PopUpDisplayController>(*this), gained] {
            if (PopUpDisplayController* const live = self.Get()) {
                live->CheckLevelUp(gained, live->Later(&PopUpDisplayController::DisplayPiggyBank));
            }
        });
}

PopUpDisplayController::LevelsGained PopUpDisplayController::SubmitExperience(int experience) {
    PlayerExperienceService* const account = Account();
    if (account == nullptr) {
        engine::Log::Error("PopUpDisplayController: the experience service is not installed, so the "
                           "experience was not paid");
        return {};
    }
    // The level still reads the old one while the level-up action runs.
    LevelsGained gained;
    const int levelBefore = account->CurrentLevel();
    account->SubmitExperience(experience, [&gained, levelBefore](int newLevel) {
        gained.first = levelBefore + 1;
        gained.last = newLevel;
    });
    return gained;
}

void PopUpDisplayController::CheckLevelUp(LevelsGained gained, std::function<void()> next) {
    LevelUp* const levelUp = popups_.levelUp.Get();
    if (levelUp == nullptr || gained.first > gained.last) {
        if (next) {
            next();
        }
        return;
    }
    levelUp->EnableLevels(gained.first, gained.last, std::move(next));
}

void PopUpDisplayController::DisplayPiggyBank() {
    if (updateBadgesChannel_ != nullptr) {
        updateBadgesChannel_->RaiseEvent(0);
    }
    const PlayerExperienceService* const account = Account();
    const int level = account != nullptr ? account->CurrentLevel() : 1;
    if (hasPlayerQuit_ || level <= kSpecialOfferUpToLevel) {
        DisplaySpecialOffer();
    }
    if (shouldOpenPiggy_) {
        StopRoutine(piggyBankRoutine_);
        piggyBankRoutine_ = StartRoutine(DisplayPiggyBankRoutine());
    }
}

engine::Routine PopUpDisplayController::DisplayPiggyBankRoutine() {
    co_await engine::WaitForSeconds(PiggyBankDelay);
    piggyBankRoutine_ = {};
    if (PiggyBank* const piggyBank = popups_.piggyBank.Get()) {
        piggyBank->Display(Later(&PopUpDisplayController::DisplaySpecialOffer));
    }
}

void PopUpDisplayController::DisplaySpecialOffer() {
    const std::optional<TutorialStageEvent> step = ActiveStep();
    const PlayerExperienceService* const account = Account();
    if (!step || account == nullptr) {
        return;
    }
    const int stage = step->TutorialStage();
    // The evolve step of the tutorial at level 5 keeps the screen for its own hint.
    const bool evolveStep = account->CurrentLevel() == 5 && stage == 4 && step->TutorialSubStage() == 1;
    if (stage < 4 || evolveStep) {
        return;
    }
    const StoreDataController* const store = StoreDataController::I();
    if (store == nullptr || !store->Progress().SpecialOfferIsUnlocked ||
        store->Progress().SpecialOfferIsBought) {
        return;
    }
    if (SpecialOffer* const offer = popups_.specialOffer.Get()) {
        offer->Display(nullptr);
    }
}

void PopUpDisplayController::RaiseTutorialCode(int code) {
    if (tutorialEvent_ != nullptr) {
        tutorialEvent_->RaisedEvent(code);
    }
}

} // namespace vexium
