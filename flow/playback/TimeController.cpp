#include "flow/playback/TimeController.h"

#include "core/utilities/CustomUtilities.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

#include <algorithm>

namespace vexium {

void TimeController::Start() {
    if (I() != this) {
        // A copy on its way out must not touch the time scale or follow scene changes.
        return;
    }
    SetTimeScale(DefaultTime);
    activeSceneConnection_ = GetWorld().Scenes().activeSceneChanged.Connect(
        [this](const engine::SceneInfo&, const engine::SceneInfo&) { ToDefaultState(); });
}

void TimeController::OnDestroy() {
    activeSceneConnection_.Disconnect();
}

void TimeController::ChangeScreenTime(bool activatedScreen) {
    if (activatedScreen) {
        SetTimeScale(0.0f);
        ++openedScreensAmount_;
        return;
    }
    openedScreensAmount_ = std::max(openedScreensAmount_ - 1, 0);
    if (NoScreenOpened()) {
        SetTimeScale(DefaultTime);
    }
}

void TimeController::NormalizeTimeScale(bool forceMode) {
    if (NoScreenOpened() || forceMode) {
        SetTimeScale(DefaultTime);
    }
}

void TimeController::StopTimeScale(bool forceMode) {
    if (NoScreenOpened() || forceMode) {
        SetTimeScale(0.0f);
    }
}

engine::Routine TimeController::SlowTimeSpeed() {
    return RunRamp(engine::Ref<TimeController>(this), RampKind::SlowDown);
}

engine::Routine TimeController::IncreaseTimeSpeed() {
    return RunRamp(engine::Ref<TimeController>(this), RampKind::SpeedUp);
}

// Runs on the caller's component, so it holds the controller through a reference that reads as
// empty once the controller is gone.
engine::Routine TimeController::RunRamp(engine::Ref<TimeController> controller, RampKind kind) {
    TimeController* const self = controller.Get();
    if (self == nullptr || !self->NoScreenOpened()) {
        co_return;
    }
    self->StopRamps();
    engine::RoutineHandle ramp;
    if (kind == RampKind::SlowDown) {
        ramp = self->StartRoutine(self->InterpolateTimeScale(DefaultTime, SlowDownDuration, 0.0f));
        self->timeScaleOutRoutine_ = ramp;
    } else {
        ramp = self->StartRoutine(self->InterpolateTimeScale(0.0f, SpeedUpDuration, DefaultTime));
        self->timeScaleInRoutine_ = ramp;
    }
    // The ramp runs on the controller and stops with it, so this wait always ends.
    co_await engine::WaitForRoutine(ramp);
}

// The shared ramp: from `startScale` (put in place only while no screen is open) towards `target`
// over `duration`, one step every InterpolationDelay of real time, ending at the first check that
// finds the target reached.
engine::Routine TimeController::InterpolateTimeScale(float startScale, float duration, float target) {
    if (NoScreenOpened()) {
        SetTimeScale(startScale);
    }
    const float initial = TimeScale();
    int step = 0;
    while (TimeScale() != target) {
        ++step;
        // Counted from the step number rather than summed, so the last step lands on the target
        // itself and the ramp ends at the next check.
        const float progress =
            std::clamp(static_cast<float>(step) * InterpolationDelay / duration, 0.0f, 1.0f);
        SetTimeScale(progress == 1.0f ? target : initial + (target - initial) * progress);
        co_await engine::WaitForSecondsRealtime(InterpolationDelay);
    }
}

void TimeController::ToDefaultState() {
    StopRamps();
    openedScreensAmount_ = 0;
}

void TimeController::StopRamps() {
    const engine::Ref<engine::Component> self(this);
    CustomUtilities::DeactivateRoutine(self, timeScaleInRoutine_);
    CustomUtilities::DeactivateRoutine(self, timeScaleOutRoutine_);
}

float TimeController::TimeScale() const {
    return GetWorld().Time().TimeScale();
}

void TimeController::SetTimeScale(float timeScale) {
    GetWorld().Time().SetTimeScale(timeScale);
}

} // namespace vexium
