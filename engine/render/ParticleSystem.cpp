#include "engine/render/ParticleSystem.h"

#include "engine/core/World.h"
#include "engine/render/RendererRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A cycle shorter than this is not split into loops (no rate emission either).
constexpr float kMinCycle = 1e-4f;
} // namespace

void ParticleSystem::SetMaxParticles(int count) {
    maxParticles_ = std::max(count, 0);
    if (lifetimes_.size() > static_cast<std::size_t>(maxParticles_)) {
        lifetimes_.resize(static_cast<std::size_t>(maxParticles_));
    }
}

void ParticleSystem::Play() {
    if (state_ == State::Playing) {
        return;
    }
    if (state_ == State::Stopped) {
        time_ = 0.0f;
        emissionCarry_ = 0.0f;
        burstDue_ = true;
    }
    state_ = State::Playing;
}

void ParticleSystem::Pause() {
    if (state_ == State::Playing) {
        state_ = State::Paused;
    }
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
    state_ = State::Stopped;
    time_ = 0.0f;
    burstDue_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
        lifetimes_.clear();
    }
}

void ParticleSystem::Emit(int count) {
    const int room = maxParticles_ - ParticleCount();
    for (int i = 0; i < std::min(count, room); ++i) {
        lifetimes_.push_back(startLifetime_);
    }
}

void ParticleSystem::OnEnable() {
    AnimatedComponent::OnEnable();
    JoinRendererRegistry(*this);
    if (playOnAwake_) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    AnimatedComponent::OnDisable();
    LeaveRendererRegistry(*this);
    Stop(ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::EmitOverStretch(float from, float to) {
    if (burstDue_) {
        burstDue_ = false;
        Emit(burstCount_);
    }
    emissionCarry_ += emissionRate_ * (to - from);
    const float whole = std::floor(emissionCarry_);
    emissionCarry_ -= whole;
    Emit(static_cast<int>(std::min(whole, static_cast<float>(maxParticles_))));
}

void ParticleSystem::Advance(float scaledDelta, float unscaledDelta) {
    if (state_ == State::Paused) {
        return;
    }
    const float dt = useUnscaledTime_ ? unscaledDelta : scaledDelta;
    // Age the particles alive before this frame's emission; the new ones are born now.
    for (float& life : lifetimes_) {
        life -= dt;
    }
    std::erase_if(lifetimes_, [](float life) { return life <= 0.0f; });

    if (state_ != State::Playing) {
        return;
    }
    float remaining = dt;
    while (true) {
        if (!loop_ && time_ >= duration_) {
            // Emission is over; the effect ends with its last particle.
            if (burstDue_) {
                burstDue_ = false;
                Emit(burstCount_);
            }
            if (lifetimes_.empty()) {
                Stop();
            }
            return;
        }
        if (duration_ < kMinCycle) {
            // No cycle to speak of: a looping effect emits at its rate, a one-shot only its burst.
            if (!loop_) {
                time_ = duration_;
                continue;
            }
            EmitOverStretch(0.0f, remaining);
            time_ = 0.0f;
            return;
        }
        const float cycleLeft = duration_ - time_;
        if (remaining < cycleLeft) {
            EmitOverStretch(time_, time_ + remaining);
            time_ += remaining;
            return;
        }
        EmitOverStretch(time_, duration_);
        remaining -= cycleLeft;
        if (loop_) {
            time_ = 0.0f;
            burstDue_ = true;
        } else {
            time_ = duration_;
        }
    }
}

} // namespace engine
