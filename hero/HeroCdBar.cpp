/*
 * Runs a reload bar's endless colour pulse as a single stored tween.
 */
#include "hero/HeroCdBar.h"

#include "engine/tween/TweenBindings.h"
#include "engine/tween/TweenManager.h"

namespace vexium {

void HeroCdBar::AnimateBar(engine::Color color, float loopTime, engine::Ease ease) {
    ToDefaultState();
    engine::SpriteRenderer* const bar = barSpriteRenderer_.Get();
    if (bar == nullptr) {
        return;
    }
    // Each direction takes half of loopTime: with 0.5 s the bar reaches the colour at 0.25 s and
    // is back at 0.5 s.
    barAnimationTween_ =
        engine::TweenColor(*bar, color, loopTime * 0.5f).SetEase(ease).SetLoops(-1, engine::LoopType::Yoyo);
}

void HeroCdBar::ToDefaultState() {
    barAnimationTween_.Kill();
    barAnimationTween_ = {};
    if (engine::SpriteRenderer* const bar = barSpriteRenderer_.Get()) {
        bar->SetColor(engine::Color::White());
    }
}

} // namespace vexium
