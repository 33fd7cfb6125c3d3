#include "tutorial/TutorialStagesController.h"

#include "core/services/ServicesContainer.h"
#include "engine/core/GameObject.h"
#include "tutorial/TutorialControlService.h"

namespace vexium {

void TutorialStagesController::Activate() {
    tutorialControlService_ = ServicesContainer::GetService<TutorialControlService>();
    for (const std::vector<engine::Ref<TutorialStageBase>>& stages : tutorialStages_.Values()) {
        for (const engine::Ref<TutorialStageBase>& stage : stages) {
            if (TutorialStageBase* const object = stage.Get()) {
                object->InitializeStage(*this);
                object->GetGameObject().SetActive(false);
            }
        }
    }
    activeStageShown_ = false;
    TutorialControlService* const service = tutorialControlService_.Get();
    if (service == nullptr) {
        return;
    }
    TutorialActiveStageChanged(service->ActiveTutorialStage());
    // A second activation without a disable in between must not follow the step twice.
    service->TutorialStageFinishedEvent.RemoveListener(this,
                                                       &TutorialStagesController::TutorialActiveStageChanged);
    service->TutorialStageFinishedEvent.AddListener(this,
                                                    &TutorialStagesController::TutorialActiveStageChanged);
}

void TutorialStagesController::FinishStage(TutorialStageBase* finishedStage) {
    if (finishedStage == nullptr || finishedStage != activeTutorialStage_.Get() || !activeStageShown_) {
        return;
    }
    const int stage = finishedStage->TutorialStage();
    const int subStage = finishedStage->TutorialSubStage();
    const TutorialStageBase* next = nullptr;
    if (const auto* const sameStage = tutorialStages_.Find(stage)) {
        for (const engine::Ref<TutorialStageBase>& candidate : *sameStage) {
            if (const TutorialStageBase* const object = candidate.Get();
                object != nullptr && object->TutorialSubStage() == subStage + 1) {
                next = object;
                break;
            }
        }
    }
    if (next == nullptr) {
        if (const auto* const nextStage = tutorialStages_.Find(stage + 1);
            nextStage != nullptr && !nextStage->empty()) {
            next = nextStage->front().Get();
        }
    }
    const int nextStageNumber = next != nullptr ? next->TutorialStage() : stage + 1;
    const int nextSubStageNumber = next != nullptr ? next->TutorialSubStage() : 1;
    if (TutorialControlService* const service = tutorialControlService_.Get()) {
        service->FinishTutorialSubStage(stage, subStage, nextStageNumber, nextSubStageNumber);
    }
}

void TutorialStagesController::OnDisable() {
    if (TutorialControlService* const service = tutorialControlService_.Get()) {
        service->TutorialStageFinishedEvent.RemoveListener(
            this, &TutorialStagesController::TutorialActiveStageChanged);
    }
}

void TutorialStagesController::TutorialActiveStageChanged(const TutorialStageEvent& stageEvent) {
    ChangeActiveTutorialStage(FindStage(stageEvent.TutorialStage(), stageEvent.TutorialSubStage()));
}

TutorialStageBase* TutorialStagesController::FindStage(int stageIndex, int stageSubIndex) const {
    const auto* const stages = tutorialStages_.Find(stageIndex);
    if (stages == nullptr) {
        return nullptr;
    }
    for (const engine::Ref<TutorialStageBase>& stage : *stages) {
        if (TutorialStageBase* const object = stage.Get();
            object != nullptr && object->TutorialSubStage() == stageSubIndex) {
            return object;
        }
    }
    return nullptr;
}

void TutorialStagesController::ChangeActiveTutorialStage(TutorialStageBase* newStageToActivate) {
    if (TutorialStageBase* const previous = activeTutorialStage_.Get()) {
        activeStageShown_ = false;
        previous->DeactivateStage();
        previous->GetGameObject().SetActive(false);
    }
    if (newStageToActivate == nullptr) {
        // The stage just hidden stays the last activated one, so a later change deactivates it again.
        return;
    }
    activeTutorialStage_ = newStageToActivate;
    activeStageShown_ = true;
    newStageToActivate->GetGameObject().SetActive(true);
    newStageToActivate->ActivateStage();
}

} // namespace vexium
