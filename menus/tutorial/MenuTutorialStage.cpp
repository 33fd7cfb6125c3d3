/*
 * Turns trigger codes into hint visibility and stage completion. The step listens for as long as
 * its component is enabled. Finishing, deactivating and disabling all hide the hint through the
 * same helper, so the shadow goes whenever the holder does. Scene objects that are unset or gone
 * are passed over.
 */
#include "menus/tutorial/MenuTutorialStage.h"

#include "tutorial/TutorialStageLog.h"
#include "tutorial/TutorialStagesController.h"

namespace vexium::controllers::tutorial::stages::menu {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* const live = object.Get()) {
        live->SetActive(shown);
    }
}

// A missing object counts as hidden, so HintShown is false for a step without a holder.
bool IsShown(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* const live = object.Get();
    return live != nullptr && live->ActiveSelf();
}

} // namespace

void MenuTutorialStage::OnEnable() {
    if (tutorialEvent_ != nullptr) {
        tutorialEvent_->event.AddListener(this, &MenuTutorialStage::CycleTutorial);
    }
}

void MenuTutorialStage::OnDisable() {
    if (tutorialEvent_ != nullptr) {
        tutorialEvent_->event.RemoveListener(this, &MenuTutorialStage::CycleTutorial);
    }
    // Hidden with its set (the menu left), the step must not come back dimmed: its hint waits for
    // its code again.
    HideHint();
}

void MenuTutorialStage::DeactivateStage() {
    HideHint();
}

void MenuTutorialStage::CycleTutorial(const void* /*sender*/, int e) {
    // The finishing code is tested first and works even if the hint was never shown. A step whose
    // hint code is 0 ignores a raised 0, because its hint comes from ActivateStage.
    if (e == finishingCode_) {
        FinishStage();
    } else if (hintCode_ != kHintOnActivation && e == hintCode_) {
        ShowHint();
    }
}

void MenuTutorialStage::FinishStage() {
    LogFinishedStage(*this);
    // The hint goes down before the controller moves on: a next step that shares the shadow and
    // shows its hint on activation would otherwise have it switched off again.
    HideHint();
    if (TutorialStagesController* const stages = tutorialStagesController_.Get()) {
        stages->FinishStage(this);
    }
}

bool MenuTutorialStage::HintShown() const {
    return IsShown(holder_);
}

void MenuTutorialStage::ShowHint() {
    SetShown(shadow_, true);
    SetShown(holder_, true);
}

void MenuTutorialStage::HideHint() {
    SetShown(holder_, false);
    SetShown(shadow_, false);
}

} // namespace vexium::controllers::tutorial::stages::menu
