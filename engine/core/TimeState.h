#pragma once

#include <cstdint>

namespace engine {

// The world's clocks. Game (scaled) time follows the time scale and stands still at 0; real
// (unscaled) time is the sum of frame deltas as the application measured them, so a headless run
// on a virtual clock and a windowed run on the wall clock behave the same to the game.
class TimeState {
public:
    static constexpr float kDefaultFixedDelta = 0.02f;
    static constexpr float kMaximumDelta = 1.0f / 3.0f;

    // During a physics step the frame delta reads as the fixed delta, as physics code expects.
    float DeltaTime() const { return inFixedStep_ ? fixedDelta_ : delta_; }
    float UnscaledDeltaTime() const { return unscaledDelta_; }
    float FixedDeltaTime() const { return fixedDelta_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    // Scaled game time since start; during a physics step, the time of that step.
    double Time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double FixedTime() const { return fixedTime_; }
    double UnscaledTime() const { return unscaledTime_; }
    double RealtimeSinceStartup() const { return unscaledTime_; }
    std::uint64_t FrameCount() const { return frameCount_; }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    bool InFixedStep() const { return inFixedStep_; }

private:
    friend class World;
    float delta_ = 0.0f;
    float unscaledDelta_ = 0.0f;
    float fixedDelta_ = kDefaultFixedDelta;
    float timeScale_ = 1.0f;
    double time_ = 0.0;
    double fixedTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    std::uint64_t frameCount_ = 0;
    int targetFrameRate_ = 60;
    bool inFixedStep_ = false;
};

} // namespace engine
