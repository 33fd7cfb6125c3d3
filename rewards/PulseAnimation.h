#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

namespace vexium {

// An endless pulse of one image between two colours and two scales, in real time: one second out,
// one second back. Plays whenever it is enabled unless told not to.
class PulseAnimation : public engine::Component {
public:
    static constexpr float HalfPeriod = 1.0f;
    static constexpr float BlinkOff = 0.05f;
    static constexpr float BlinkBack = 0.1f;

    struct Look {
        engine::Color startColor = engine::Color::White();
        engine::Color endColor = engine::Color::White();
        engine::Vector3 startScale = engine::Vector3::One();
        engine::Vector3 endScale = engine::Vector3::One();
    };

    void Play();
    void Stop();
    void ResetPulse();
    // A mark that has just appeared: shown, blinked off at 0.05 s, pulsing again from 0.1 s.
    void PlayByReenable();

    bool IsPulsing() const { return pulseAnimation_.IsActive() && pulseAnimation_.IsPlaying(); }

    // Template set-up.
    void SetImage(engine::Image& image) { image_ = image; }
    void SetLook(const Look& look) { look_ = look; }
    void SetAutoPlay(bool autoPlay) { autoPlay_ = autoPlay; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Image> image_;
    Look look_;
    bool autoPlay_ = true;
    engine::Sequence pulseAnimation_;
    engine::Tween reenableOff_;
    engine::Tween reenableCall_;
};

} // namespace vexium
