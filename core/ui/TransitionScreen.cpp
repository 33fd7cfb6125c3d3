#include "core/ui/TransitionScreen.h"

#include "core/utilities/CustomUtilities.h"
#include "engine/core/World.h"

#include <algorithm>

namespace vexium {

void TransitionScreen::ScreenFade(float e) {
    toFadeValue_ = e;
    CustomUtilities::DeactivateRoutine(*this, fadeRoutine_);
    const bool fadeOut = isFadingIn_;
    isFadingIn_ = e != 0.0f;
    engine::Image* const image = image_.Get();
    if (image == nullptr) {
        return;
    }
    const float targetAlpha = fadeOut ? 0.0f : toFadeValue_;
    image->SetRaycastTarget(targetAlpha != 0.0f);
    fadeRoutine_ = StartRoutine(Fade(image->GetColor().WithAlpha(targetAlpha)));
}

engine::Routine TransitionScreen::Fade(engine::Color target) {
    engine::Image* const image = image_.Get();
    if (image == nullptr) {
        co_return;
    }
    const engine::Ref<engine::Image> faded(*image);
    const engine::Color start = image->GetColor();
    float elapsed = 0.0f;
    while (elapsed < transitionDuration_) {
        engine::Image* const live = faded.Get();
        if (live == nullptr) {
            co_return;
        }
        elapsed += static_cast<float>(GetWorld().Time().DeltaTime());
        live->SetColor(
            engine::Color::Lerp(start, target, std::clamp(elapsed / transitionDuration_, 0.0f, 1.0f)));
        co_await engine::NextFrame();
    }
    if (engine::Image* const live = faded.Get()) {
        live->SetColor(target);
    }
    fadeRoutine_ = {};
}

} // namespace vexium
