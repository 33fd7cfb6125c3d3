#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace vexium {

// A full-screen colour that flashes: a call fades it in to the alpha asked for, and the call after
// such a fade-in fades it out to alpha 0 whatever it asks for, so ScreenFade(opacity) followed by
// ScreenFade(0) is a flash up and back. Each fade takes `transitionDuration` seconds of game time
// and starts from the colour reached so far. The image takes touches only while it fades towards
// a visible alpha, so a faded-out screen never blocks the interface below.
class TransitionScreen : public engine::Component {
public:
    void ScreenFade(float e);

    float ToFadeValue() const { return toFadeValue_; }
    bool IsFadingIn() const { return isFadingIn_; }
    float TransitionDuration() const { return transitionDuration_; }

    // Scene set-up.
    void SetImage(engine::Image& image) { image_ = image; }
    void SetTransitionDuration(float seconds) { transitionDuration_ = seconds; }

private:
    engine::Routine Fade(engine::Color target);

    float transitionDuration_ = 0.0f;
    engine::Ref<engine::Image> image_;
    bool isFadingIn_ = false;
    float toFadeValue_ = 0.0f;
    engine::RoutineHandle fadeRoutine_;
};

} // namespace vexium
