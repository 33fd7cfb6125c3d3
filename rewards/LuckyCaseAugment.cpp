/*
 * Moves one board cell between its hidden, popped-in and lit looks. ResetView sets the starting
 * state, ScaleAnimation brings the cell into sight and ShowBlink lights it; the overlay's active
 * flag doubles as the record of being lit.
 */
#include "rewards/LuckyCaseAugment.h"

#include "engine/core/World.h"
#include "engine/tween/TweenBindings.h"

namespace vexium {

void LuckyCaseAugment::ResetView() {
    if (engine::GameObject* const darkened = darkened_.Get()) {
        darkened->SetActive(true);
    }
    if (PulseAnimation* const glow = glow_.Get()) {
        glow->ResetPulse();
    }
    if (engine::Image* const glowImage = glowImage_.Get()) {
        glowImage->SetColor(InvisibleColor);
    }
    // Tweens on this transform must go first, or one still running would overwrite the zero scale.
    GetWorld().Tweens().KillAll(&GetTransform());
    GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    // Selecting before the outline is made transparent leaves it present but unseen, so ShowBlink
    // only has to set its colour.
    Select();
    if (engine::Image* const outline = outlineImage_.Get()) {
        outline->SetColor(InvisibleColor);
    }
}

engine::Tween LuckyCaseAugment::ScaleAnimation() {
    GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    return engine::TweenScale(GetTransform(), 1.0f, PopInSeconds).SetUpdate(true);
}

void LuckyCaseAugment::ShowBlink() {
    if (engine::Image* const outline = outlineImage_.Get()) {
        outline->SetColor(engine::Color::White());
    }
    if (engine::GameObject* const darkened = darkened_.Get()) {
        darkened->SetActive(false);
    }
    if (PulseAnimation* const glow = glow_.Get()) {
        glow->Play();
    }
}

// Stops the glow only: the overlay stays off and the outline white, so Lit() remains true.
void LuckyCaseAugment::HideBlink() {
    if (PulseAnimation* const glow = glow_.Get()) {
        glow->ResetPulse();
    }
}

bool LuckyCaseAugment::Lit() const {
    const engine::GameObject* const darkened = darkened_.Get();
    return darkened != nullptr && !darkened->ActiveSelf();
}

} // namespace vexium
