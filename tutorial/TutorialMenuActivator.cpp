#include "tutorial/TutorialMenuActivator.h"

#include "core/scenes/ScenesControlService.h"
#include "core/services/ServicesContainer.h"
#include "engine/core/GameObject.h"
#include "tutorial/TutorialStagesController.h"

namespace vexium {

void TutorialMenuActivator::OnEnable() {
    scenesControlService_ = ServicesContainer::GetService<ScenesControlService>();
    ScenesControlService* const scenes = scenesControlService_.Get();
    if (scenes == nullptr) {
        return;
    }
    OnActiveSceneChanged(scenes->ActiveScene());
    scenes->ActiveSceneChangedEvent.AddListener(this, &TutorialMenuActivator::OnActiveSceneChanged);
}

void TutorialMenuActivator::OnDisable() {
    if (ScenesControlService* const scenes = scenesControlService_.Get()) {
        scenes->ActiveSceneChangedEvent.RemoveListener(this, &TutorialMenuActivator::OnActiveSceneChanged);
    }
}

void TutorialMenuActivator::OnActiveSceneChanged(const std::shared_ptr<const SceneSo>& scene) {
    TutorialStagesController* const stages = tutorialStagesController_.Get();
    if (scene != nullptr && scene == attachedActiveScene_) {
        if (!isTutorialActive_) {
            if (stages != nullptr) {
                stages->GetGameObject().SetActive(true);
                stages->Activate();
            }
            isTutorialActive_ = true;
        }
        return;
    }
    if (isTutorialActive_) {
        if (stages != nullptr) {
            stages->GetGameObject().SetActive(false);
        }
        isTutorialActive_ = false;
    }
}

} // namespace vexium
