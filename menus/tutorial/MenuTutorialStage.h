#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "tutorial/TutorialStageBase.h"
#include "tutorial/TutorialTriggerEvent.h"

#include <memory>
#include <utility>

namespace vexium::controllers::tutorial::stages::menu {

// What every menu step shares: while it is the shown stage it hears the menu's trigger channel; its
// hint code dims the menu with its shadow and shows its hint (a pointer and a text), its finishing
// code hides both and moves the tutorial on, and every other code leaves it as it is. The screens
// themselves lift the element the hint points at above the shadow.
class MenuTutorialStage : public TutorialStageBase {
public:
    // A hint code that no screen raises: the step shows its hint when it becomes active instead.
    static constexpr int kHintOnActivation = 0;

    void ActivateStage() override {}
    void DeactivateStage() override;
    // The trigger channel's listener.
    void CycleTutorial(const void* sender, int e);
    void FinishStage();

    bool HintShown() const;

    // Scene set-up.
    void SetTutorialEvent(std::shared_ptr<TutorialTriggerEvent> tutorialEvent) {
        tutorialEvent_ = std::move(tutorialEvent);
    }
    void SetShadow(engine::GameObject& shadow) { shadow_ = shadow; }
    void SetHolder(engine::GameObject& holder) { holder_ = holder; }

protected:
    MenuTutorialStage(int hintCode, int finishingCode) : hintCode_(hintCode), finishingCode_(finishingCode) {}

    void OnEnable() override;
    void OnDisable() override;

    void ShowHint();
    const std::shared_ptr<TutorialTriggerEvent>& TutorialEvent() const { return tutorialEvent_; }

private:
    void HideHint();

    const int hintCode_;
    const int finishingCode_;
    std::shared_ptr<TutorialTriggerEvent> tutorialEvent_;
    engine::Ref<engine::GameObject> shadow_;
    engine::Ref<engine::GameObject> holder_;
};

} // namespace vexium::controllers::tutorial::stages::menu
