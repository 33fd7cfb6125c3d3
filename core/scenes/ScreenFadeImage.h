#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace vexium {

// On the root of the screen-fade template: the full-screen image the fader animates.
class ScreenFadeImage : public engine::Component {
public:
    // nullptr when none is set or it has been destroyed.
    engine::Image* FadeImage() const { return fadeImage_.Get(); }

    // Template set-up.
    void SetFadeImage(engine::Image& fadeImage) { fadeImage_.Reset(&fadeImage); }

private:
    engine::Ref<engine::Image> fadeImage_;
};

} // namespace vexium
