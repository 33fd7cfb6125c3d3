#pragma once

#include "core/services/SingletonComponent.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"

namespace vexium {

// The one place that sets the engine's time scale during a run. In-run screens pause the game by
// pushing onto the pause stack and resume it by popping; the run start and end, ads and a boss death
// restore or stop time with or without regard to the open screens; the tutorial slows time to a halt
// and speeds it up again with short ramps that run in real time.
//
// The pause stack is emptied, and any ramp stopped, at every change of the engine's active scene, so
// screens a run leaves open never hold the next one paused. The time scale itself is left as it is:
// the run start and end restore it with a forced NormalizeTimeScale.
class TimeController : public SingletonComponent<TimeController> {
public:
    static constexpr float SlowDownDuration = 0.5f;
    static constexpr float SpeedUpDuration = 0.5f;
    // Real time between two steps of a ramp.
    static constexpr float InterpolationDelay = 0.05f;
    static constexpr float DefaultTime = 1.0f;

    TimeController& GetCurrentInstance() override { return *this; }

    // true: a screen opens; time scale 0 and one more on the stack (no upper limit). false: a
    // screen closes; one less on the stack (never below 0), and time scale 1 once it is empty, so a
    // pop on an empty stack still sets 1.
    void ChangeScreenTime(bool activatedScreen);

    // Time scale 1 when no screen is open, or always when forced; the stack is left as it is.
    void NormalizeTimeScale(bool forceMode);

    // Time scale 0 when no screen is open, or always when forced; the stack is left as it is.
    void StopTimeScale(bool forceMode);

    // Routines for the caller to run (on any component of its own): ramp the time scale from 1
    // down to 0, or from 0 up to 1, in steps of 0.1 every 0.05 s of real time. Each ends at once,
    // doing nothing, while a screen is open; otherwise it stops both ramps, starts its own on this
    // controller and ends when that ramp ends (or is stopped). A ramp does not look at the stack
    // while it runs: only a scene change or the start of another ramp stops it.
    [[nodiscard]] engine::Routine SlowTimeSpeed();
    [[nodiscard]] engine::Routine IncreaseTimeSpeed();

    // How many in-run screens hold the game paused now.
    int OpenedScreensAmount() const { return openedScreensAmount_; }

protected:
    // Time scale 1, and the active-scene changes followed from here on.
    void Start() override;
    void OnDestroy() override;

private:
    enum class RampKind { SlowDown, SpeedUp };

    static engine::Routine RunRamp(engine::Ref<TimeController> controller, RampKind kind);
    engine::Routine InterpolateTimeScale(float startScale, float duration, float target);

    void ToDefaultState();
    void StopRamps();
    float TimeScale() const;
    void SetTimeScale(float timeScale);
    bool NoScreenOpened() const { return openedScreensAmount_ == 0; }

    int openedScreensAmount_ = 0;
    engine::RoutineHandle timeScaleInRoutine_;
    engine::RoutineHandle timeScaleOutRoutine_;
    engine::Connection activeSceneConnection_;
};

} // namespace vexium
