/*
 * Turns a start request into a flag and a published query for the run's augments, whose answer
 * comes back through a callback; the end of a session clears the flag.
 */
#include "rewards/LuckyTrainActivationService.h"

#include "core/events/GameplaySessionFinishedEvent.h"
#include "core/events/PubSubService.h"
#include "core/services/ServicesContainer.h"
#include "rewards/GetActiveAugmentsCollectionEvent.h"

namespace vexium {

void LuckyTrainActivationService::InitializeService() {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    luckyTrainFirstActivationService_ = ServicesContainer::GetService<LuckyTrainFirstActivationService>();
    PubSubService::RegisterListener<GameplaySessionFinishedEvent>(
        this, &LuckyTrainActivationService::OnSessionFinished);
}

void LuckyTrainActivationService::OnDestroy() {
    PubSubService::UnregisterListener<GameplaySessionFinishedEvent>(
        this, &LuckyTrainActivationService::OnSessionFinished);
}

// A train cut short by the end of a run would otherwise leave the flag set and block starts in the
// next run.
void LuckyTrainActivationService::OnSessionFinished() {
    luckyTrainActive_ = false;
}

bool LuckyTrainActivationService::TryActivateLuckyTrain() {
    if (luckyTrainActive_) {
        return false;
    }
    // Set before publishing, so a second start requested while the event is being handled is
    // refused.
    luckyTrainActive_ = true;
    PubSubService::Publish(GetActiveAugmentsCollectionEvent(
        [this](const std::vector<AugmentType>& augments) { ActivateLuckyTrain(augments); }));
    return true;
}

void LuckyTrainActivationService::ActivateLuckyTrain(const std::vector<AugmentType>& /*activatedAugments*/) {}

} // namespace vexium
