/*
 * Switches the tooltip on when the tutorial channel fires and off at a level-up, listening to both
 * channels only while the component is enabled. SetParts has to run before OnEnable, because the
 * listeners are added nowhere else.
 */
#include "hero/HeroTutorialController.h"

namespace vexium {

void HeroTutorialController::OnEnable() {
    // A tooltip left on before a disable does not come back with the next enable.
    if (engine::GameObject* const tooltip = tooltip_.Get()) {
        tooltip->SetActive(false);
    }
    if (levelUpEvent_) {
        levelUpEvent_->event.AddListener(this, &HeroTutorialController::OnLevelUp);
    }
    if (startTutorialEvent_ && startTutorialEvent_->onEvent) {
        startTutorialEvent_->onEvent->AddListener(this, &HeroTutorialController::OnStartTutorial);
    }
}

void HeroTutorialController::OnDisable() {
    // Mirrors the checks and listener pairs of OnEnable; the tooltip itself keeps its current
    // state.
    if (levelUpEvent_) {
        levelUpEvent_->event.RemoveListener(this, &HeroTutorialController::OnLevelUp);
    }
    if (startTutorialEvent_ && startTutorialEvent_->onEvent) {
        startTutorialEvent_->onEvent->RemoveListener(this, &HeroTutorialController::OnStartTutorial);
    }
}

void HeroTutorialController::OnStartTutorial(int /*value*/) {
    if (engine::GameObject* const tooltip = tooltip_.Get()) {
        tooltip->SetActive(true);
    }
}

void HeroTutorialController::OnLevelUp(const void* /*sender*/, int /*levels*/) {
    if (engine::GameObject* const tooltip = tooltip_.Get()) {
        tooltip->SetActive(false);
    }
}

} // namespace vexium
