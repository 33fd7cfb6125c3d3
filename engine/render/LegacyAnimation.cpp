#include "engine/render/LegacyAnimation.h"

#include <algorithm>
#include <cmath>

namespace engine {

LegacyAnimation::LegacyAnimation(std::string clip, float length, AnimationWrapMode wrapMode) {
    AddClip(std::move(clip), length, wrapMode);
}

void LegacyAnimation::AddClip(std::string name, float length, AnimationWrapMode wrapMode) {
    const float safeLength = std::max(length, 0.0f);
    for (AnimationClipInfo& clip : clips_) {
        if (clip.name == name) {
            clip.length = safeLength;
            clip.wrapMode = wrapMode;
            return;
        }
    }
    clips_.push_back({std::move(name), safeLength, wrapMode});
}

bool LegacyAnimation::HasClip(std::string_view name) const {
    return std::any_of(clips_.begin(), clips_.end(),
                       [name](const AnimationClipInfo& c) { return c.name == name; });
}

bool LegacyAnimation::SetDefaultClip(std::string_view name) {
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i].name == name) {
            defaultClip_ = i;
            return true;
        }
    }
    return false;
}

const AnimationClipInfo* LegacyAnimation::Clip() const {
    return defaultClip_ < clips_.size() ? &clips_[defaultClip_] : nullptr;
}

bool LegacyAnimation::Play() {
    const AnimationClipInfo* clip = Clip();
    return clip != nullptr && Play(clip->name);
}

bool LegacyAnimation::Play(std::string_view clip) {
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i].name == clip) {
            playing_ = i;
            time_ = 0.0f;
            return true;
        }
    }
    return false;
}

void LegacyAnimation::Stop() {
    playing_.reset();
    time_ = 0.0f;
}

bool LegacyAnimation::IsPlaying(std::string_view clip) const {
    const AnimationClipInfo* playing = PlayingClip();
    return playing != nullptr && playing->name == clip;
}

const AnimationClipInfo* LegacyAnimation::PlayingClip() const {
    return playing_ ? &clips_[*playing_] : nullptr;
}

float LegacyAnimation::NormalizedTime() const {
    const AnimationClipInfo* clip = PlayingClip();
    if (clip == nullptr) {
        return 0.0f;
    }
    return clip->length > 0.0f ? time_ / clip->length : 1.0f;
}

void LegacyAnimation::OnEnable() {
    AnimatedComponent::OnEnable();
    if (playAutomatically_) {
        Play();
    }
}

void LegacyAnimation::OnDisable() {
    AnimatedComponent::OnDisable();
    Stop();
}

void LegacyAnimation::Advance(float scaledDelta, float /*unscaledDelta*/) {
    if (!playing_) {
        return;
    }
    const AnimationClipInfo& clip = clips_[*playing_];
    time_ += scaledDelta;
    if (time_ < clip.length) {
        return;
    }
    switch (clip.wrapMode) {
    case AnimationWrapMode::Loop:
        time_ = clip.length > 0.0f ? std::fmod(time_, clip.length) : 0.0f;
        break;
    case AnimationWrapMode::ClampForever:
        time_ = clip.length;
        break;
    case AnimationWrapMode::Once: {
        const std::string name = clip.name;
        Stop();
        finished_.Emit(name);
        break;
    }
    }
}

} // namespace engine
