#include "core/tweens/RectMoveAnimationPlayer.h"

#include "engine/tween/TweenBindings.h"

namespace vexium {

engine::Tween RectMoveAnimationPlayer::HandlePlayAnimationTween(bool playForward) {
    engine::RectTransform* const rect = tweenTarget_.Get();
    if (rect == nullptr) {
        return {};
    }
    const engine::Vector2 value =
        PlaysToInitialValue(playForward) ? initialAnchoredPosition_ : endValueAnchoredPosition_;
    return Timed(engine::TweenAnchorPos(*rect, value, UnitDuration()), playForward);
}

void RectMoveAnimationPlayer::SaveInitialTargetValues() {
    const engine::RectTransform* const rect = tweenTarget_.Get();
    const engine::Vector2 current = rect != nullptr ? rect->AnchoredPosition() : engine::Vector2{};
    const engine::Vector2 goal = targetTweenUnit_.GetTarget();
    initialAnchoredPosition_ = TargetIsInitialValue() ? goal : current;
    endValueAnchoredPosition_ = TargetIsInitialValue() ? current : goal;
    ApplyInitialTargetValues();
}

void RectMoveAnimationPlayer::ApplyInitialTargetValues() {
    if (engine::RectTransform* const rect = tweenTarget_.Get()) {
        rect->SetAnchoredPosition(initialAnchoredPosition_);
    }
}

} // namespace vexium
