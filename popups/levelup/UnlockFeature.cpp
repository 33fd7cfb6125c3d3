/*
 * Shows a timed unlock notice and tells the rest of the game when it has ended. A notice starts
 * either from Enable with an account level or from a tutorial code caught by CycleTutorial; both
 * go through Present, which fills the text, picture and animation and starts UnlockRoutine. That
 * routine hides the container after the wait, then raises the badge channel and last the tutorial
 * event, on which this component listens too.
 */
#include "popups/levelup/UnlockFeature.h"

#include "core/services/ServicesContainer.h"
#include "core/utilities/SceneObjectHelpers.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/TutorialControlService.h"
#include "tutorial/TutorialStageEvent.h"
#include "tutorial/TutorialTriggerCodes.h"

namespace vexium {

void UnlockFeature::OnEnable() {
    if (tutorialTriggerEvent_ != nullptr) {
        // SetChannels has to come before the component is enabled, since a channel handed over
        // later gets no listener until the next enable.
        tutorialTriggerEvent_->event.AddListener(this, &UnlockFeature::CycleTutorial);
    }
}

void UnlockFeature::OnDisable() {
    if (tutorialTriggerEvent_ != nullptr) {
        tutorialTriggerEvent_->event.RemoveListener(this, &UnlockFeature::CycleTutorial);
    }
}

void UnlockFeature::Enable(int currentLvl) {
    SetShown(scene_.container, true);
    // Kept for UnlockRoutine, which reads it after the wait: level 7 ends in LevelUnlockNotice(7),
    // unless the tutorial is then on step 3.1.
    currentLevel_ = currentLvl;
    switch (currentLvl) {
    case 2:
        Present("Store", sprites_.store, FeatureImageSize, "Store");
        return;
    case 3:
        Present("Daily Tasks", sprites_.dailyTasks, FeatureImageSize, "DailyTasks");
        return;
    case 4:
        Present("Monthly Login", sprites_.monthlyLogin, FeatureImageSize, "MonthlyLogin");
        return;
    case 5:
        Present("Evolve", sprites_.evolve, FeatureImageSize, "Evolve");
        return;
    case 7:
        Present("Shotgun", sprites_.shotgun, WeaponImageSize, "ToWeaponry");
        return;
    case 10:
        Present("Sniper", sprites_.sniper, WeaponImageSize, "ToWeaponry");
        return;
    case 15:
        Present("Rifle", sprites_.rifle, WeaponImageSize, "ToWeaponry");
        return;
    default:
        return;
    }
}

void UnlockFeature::CycleTutorial(const void* /*sender*/, int code) {
    if (code != TutorialTriggerCodes::WeaponryUnlockNotice) {
        return;
    }
    SetShown(scene_.container, true);
    Present("Weaponry", sprites_.weaponry, FeatureImageSize, "ToWeaponry");
}

void UnlockFeature::Present(const std::string& text, const std::string& sprite, float size,
                            const char* trigger) {
    SetText(scene_.textUnlocked, text);
    if (engine::Image* const image = scene_.unlockedItemImage.Get()) {
        image->SetSpriteId(sprite);
        if (engine::RectTransform* const rect =
                image->GetGameObject().GetComponent<engine::RectTransform>()) {
            rect->SetSizeDelta({size, size});
        }
    }
    if (engine::Animator* const animator = scene_.animator.Get()) {
        animator->SetTrigger(trigger);
    }
    // A notice still running is cut off first, otherwise its older timer would hide the new notice
    // early. The notice that was cut off raises neither the badge update nor a tutorial code.
    StopRoutine(unlockAnimationRoutine_);
    unlockAnimationRoutine_ = StartRoutine(UnlockRoutine());
}

engine::Routine UnlockFeature::UnlockRoutine() {
    co_await engine::WaitForSecondsRealtime(NoticeSeconds);
    // Hidden before the events go out: a listener may answer with a new notice, and hiding
    // afterwards would take that one off the screen.
    SetShown(scene_.container, false);
    if (updateBadgesChannel_ != nullptr) {
        updateBadgesChannel_->RaiseEvent(0);
    }
    if (tutorialTriggerEvent_ == nullptr) {
        co_return;
    }
    // The stage is looked up after the wait, so the code fits the step the tutorial is on when the
    // notice ends, not when it began.
    const TutorialControlService* const tutorial = ServicesContainer::GetService<TutorialControlService>();
    const bool onWeaponryStep =
        tutorial != nullptr && tutorial->ActiveTutorialStage() == TutorialStageEvent(3, 1);
    tutorialTriggerEvent_->RaisedEvent(onWeaponryStep
                                           ? TutorialTriggerCodes::WeaponryHint
                                           : TutorialTriggerCodes::LevelUnlockNotice(currentLevel_));
}

} // namespace vexium
