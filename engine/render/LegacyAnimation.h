#pragma once

#include "engine/core/Signal.h"
#include "engine/render/AnimatedComponent.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimationWrapMode {
    Once,         // stops at the end
    Loop,         // starts over
    ClampForever, // stays on the last frame, still playing
};

struct AnimationClipInfo {
    std::string name;
    float length = 0.0f; // seconds
    AnimationWrapMode wrapMode = AnimationWrapMode::Once;
};

// A simple player of whole clips, without states or parameters. It plays its default clip when
// enabled if PlayAutomatically is set, advances in game time and stops (and rewinds) when
// disabled.
class LegacyAnimation : public AnimatedComponent {
public:
    LegacyAnimation() = default;
    LegacyAnimation(std::string clip, float length, AnimationWrapMode wrapMode = AnimationWrapMode::Once);

    // Adds or replaces a clip; the first one added becomes the default.
    void AddClip(std::string name, float length, AnimationWrapMode wrapMode = AnimationWrapMode::Once);
    bool HasClip(std::string_view name) const;
    // Makes a known clip the default; returns false for an unknown name.
    bool SetDefaultClip(std::string_view name);
    // The default clip, or nullptr when there is none.
    const AnimationClipInfo* Clip() const;
    const std::vector<AnimationClipInfo>& Clips() const { return clips_; }

    bool PlayAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool play) { playAutomatically_ = play; }

    // Plays the default clip (or the named one) from its start; false when there is no such clip.
    bool Play();
    bool Play(std::string_view clip);
    // Stops and rewinds.
    void Stop();

    bool IsPlaying() const { return playing_.has_value(); }
    bool IsPlaying(std::string_view clip) const;
    // The clip playing, or nullptr.
    const AnimationClipInfo* PlayingClip() const;
    // Seconds into the clip playing (within the clip's length for a loop).
    float Time() const { return time_; }
    float NormalizedTime() const;

    // The name of a clip that ran to its end in Once mode.
    Signal<std::string_view>& Finished() { return finished_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float scaledDelta, float unscaledDelta) override;

private:
    std::vector<AnimationClipInfo> clips_;
    std::size_t defaultClip_ = 0;
    std::optional<std::size_t> playing_;
    float time_ = 0.0f;
    bool playAutomatically_ = true;
    Signal<std::string_view> finished_;
};

} // namespace engine
