#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "rewards/AugmentView.h"
#include "rewards/PulseAnimation.h"

namespace vexium {

// One cell of the lucky-case board: an augment's picture under a dark overlay until it lights up.
// A lit cell shows its white outline, pulses its glow and stands at 1.1 times its size until the
// board is filled again. Its animations ignore the time scale (the run is paused meanwhile).
class LuckyCaseAugment : public AugmentView {
public:
    static constexpr float PopInSeconds = 0.1f;
    static constexpr engine::Color InvisibleColor{0.0f, 0.0f, 0.0f, 0.0f};

    // Overlay on, glow stopped and invisible, scale 0, outline present but invisible.
    void ResetView();
    // Scale 0 at once, and the pop-in to full size over 0.1 s for the caller to place in a sequence.
    engine::Tween ScaleAnimation();
    // White outline, overlay off, glow pulsing.
    void ShowBlink();
    void HideBlink();

    bool Lit() const;

    // Template set-up.
    void SetBoardParts(PulseAnimation& glow, engine::GameObject& darkened, engine::Image& glowImage,
                       engine::Image& outlineImage) {
        glow_ = glow;
        darkened_ = darkened;
        glowImage_ = glowImage;
        outlineImage_ = outlineImage;
    }

private:
    engine::Ref<PulseAnimation> glow_;
    engine::Ref<engine::GameObject> darkened_;
    engine::Ref<engine::Image> glowImage_;
    engine::Ref<engine::Image> outlineImage_;
};

} // namespace vexium
