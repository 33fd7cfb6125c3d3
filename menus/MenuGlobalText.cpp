/*
 * Shows one line of text at full opacity, then fades and hides it from a routine timed on the
 * unscaled clock. Each new text places the toast afresh, restores its opacity and replaces the
 * running routine, so an older fade cannot hide the newer message.
 */
#include "menus/MenuGlobalText.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <utility>

namespace vexium {

void MenuGlobalText::ShowErrorText(std::string text) {
    engine::Text* const label = label_.Get();
    engine::GameObject* const toast = toast_.Get();
    if (label == nullptr || toast == nullptr) {
        return;
    }
    label->SetText(std::move(text));
    PlaceToast(*toast);
    SetOpacity(1.0f);
    toast->SetActive(true);
    StopRoutine(showRoutine_);
    showRoutine_ = StartRoutine(ShowAndFade());
}

void MenuGlobalText::PlaceToast(engine::GameObject& toast) {
    engine::RectTransform* const rect = toast.GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const engine::Vector2 at = rect->AnchoredPosition();
    // The original height is remembered once and each lift starts from it. At 40 with a band 120
    // high, the toast goes to 160 every time instead of climbing to 280 on the second text.
    if (!placedLift_) {
        placedLift_ = at.y;
    }
    const engine::RectTransform* const band = clearOf_.Get();
    const bool onBand = band != nullptr && band->GetGameObject().ActiveInHierarchy();
    rect->SetAnchoredPosition({at.x, *placedLift_ + (onBand ? band->SizeDelta().y : 0.0f)});
}

void MenuGlobalText::SetOpacity(float alpha) {
    if (engine::Text* const label = label_.Get()) {
        label->SetAlpha(alpha);
    }
    if (engine::Image* const backdrop = backdrop_.Get()) {
        backdrop->SetColor(backdrop->GetColor().WithAlpha(backdropAlpha_ * alpha));
    }
}

engine::Routine MenuGlobalText::ShowAndFade() {
    co_await engine::WaitForSecondsRealtime(ShowSeconds);
    const double fadeStart = GetWorld().Time().UnscaledTime();
    while (true) {
        const double elapsed = GetWorld().Time().UnscaledTime() - fadeStart;
        // A quarter second into the half-second fade, 1 - 0.25 / 0.5 leaves 0.5; a backdrop set up
        // at alpha 0.8 is then drawn at 0.4.
        const float left = static_cast<float>(std::clamp(1.0 - elapsed / FadeSeconds, 0.0, 1.0));
        SetOpacity(left);
        if (left <= 0.0f) {
            break;
        }
        co_await engine::NextFrame();
    }
    if (engine::GameObject* const toast = toast_.Get()) {
        toast->SetActive(false);
    }
}

} // namespace vexium
