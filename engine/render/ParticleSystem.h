#pragma once

#include "engine/math/Color.h"
#include "engine/render/AnimatedComponent.h"

#include <string>
#include <vector>

namespace engine {

enum class ParticleStopBehavior {
    StopEmitting,         // the live particles finish their lives
    StopEmittingAndClear, // they vanish at once
};

// A particle effect reduced to what can be checked without drawing: whether it plays and emits,
// and how many particles are alive. Particles are emitted at a steady rate (plus a burst at the
// start of each cycle) while playing, live `StartLifetime` seconds each and are not simulated
// further. A cycle lasts `Duration` seconds and repeats when looping; a non-looping effect stops
// emitting after one cycle and stops playing when its last particle dies.
class ParticleSystem : public AnimatedComponent {
public:
    // Settings.
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds > 0.0f ? seconds : 0.0f; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    float StartLifetime() const { return startLifetime_; }
    void SetStartLifetime(float seconds) { startLifetime_ = seconds > 0.0f ? seconds : 0.0f; }
    // Particles per second while emitting.
    float EmissionRate() const { return emissionRate_; }
    void SetEmissionRate(float perSecond) { emissionRate_ = perSecond > 0.0f ? perSecond : 0.0f; }
    // Particles emitted at the start of each cycle.
    int BurstCount() const { return burstCount_; }
    void SetBurstCount(int count) { burstCount_ = count > 0 ? count : 0; }
    int MaxParticles() const { return maxParticles_; }
    void SetMaxParticles(int count);
    // Real time instead of game time, so the effect plays while the game is paused.
    bool UseUnscaledTime() const { return useUnscaledTime_; }
    void SetUseUnscaledTime(bool unscaled) { useUnscaledTime_ = unscaled; }
    Color StartColor() const { return startColor_; }
    void SetStartColor(Color color) { startColor_ = color; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }

    // Control. Play resumes a paused effect, does nothing to a playing one and otherwise starts a
    // new cycle from time 0.
    void Play();
    void Pause();
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    // Removes the live particles; playing goes on.
    void Clear() { lifetimes_.clear(); }
    // Adds particles at once (up to MaxParticles), playing or not.
    void Emit(int count);

    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }
    bool IsStopped() const { return state_ == State::Stopped && lifetimes_.empty(); }
    bool IsEmitting() const { return state_ == State::Playing && (loop_ || time_ < duration_); }
    // Playing, or particles still alive.
    bool IsAlive() const { return state_ != State::Stopped || !lifetimes_.empty(); }
    int ParticleCount() const { return static_cast<int>(lifetimes_.size()); }
    // Seconds each live particle has left, in the order they were born (for drawing).
    const std::vector<float>& RemainingLifetimes() const { return lifetimes_; }
    // Seconds into the current cycle.
    float Time() const { return time_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float scaledDelta, float unscaledDelta) override;

private:
    enum class State { Stopped, Playing, Paused };
    void EmitOverStretch(float from, float to);

    float duration_ = 5.0f;
    bool loop_ = true;
    bool playOnAwake_ = true;
    float startLifetime_ = 5.0f;
    float emissionRate_ = 10.0f;
    int burstCount_ = 0;
    int maxParticles_ = 1000;
    bool useUnscaledTime_ = false;
    Color startColor_ = Color::White();
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";

    State state_ = State::Stopped;
    float time_ = 0.0f;
    bool burstDue_ = false;
    float emissionCarry_ = 0.0f;   // fractional particles owed by the rate
    std::vector<float> lifetimes_; // remaining life of each particle
};

} // namespace engine
