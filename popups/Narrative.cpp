#include "popups/Narrative.h"

#include "flow/InitializeManager.h"

namespace vexium {

namespace {

constexpr double kHandBackDelay = 0.5;

} // namespace

void Narrative::SetInitializeManager(InitializeManager& initializeManager) {
    initializeManager_ = initializeManager;
}

void Narrative::OnEnable() {
    if (handedBack_) {
        return;
    }
    StopRoutine(finishingRoutine_);
    finishingRoutine_ = StartRoutine(FinishingRoutine());
}

engine::Routine Narrative::FinishingRoutine() {
    co_await engine::WaitForSecondsRealtime(kHandBackDelay);
    handedBack_ = true;
    if (InitializeManager* const manager = initializeManager_.Get()) {
        manager->NarrativeFinished();
    }
}

} // namespace vexium
