#include "core/tweens/FadeAnimationPlayer.h"

#include "engine/tween/TweenBindings.h"

namespace vexium {

engine::Tween FadeAnimationPlayer::HandlePlayAnimationTween(bool playForward) {
    engine::Graphic* const graphic = tweenTarget_.Get();
    if (graphic == nullptr) {
        return {};
    }
    const float value = PlaysToInitialValue(playForward) ? initialFadePercent_ : endValueFadePercent_;
    return Timed(engine::TweenFade(*graphic, value, UnitDuration()), playForward);
}

void FadeAnimationPlayer::SaveInitialTargetValues() {
    const engine::Graphic* const graphic = tweenTarget_.Get();
    const float current = graphic != nullptr ? graphic->Alpha() : 0.0f;
    const float target = targetTweenUnit_.GetTarget();
    initialFadePercent_ = TargetIsInitialValue() ? target : current;
    endValueFadePercent_ = TargetIsInitialValue() ? current : target;
    ApplyInitialTargetValues();
}

void FadeAnimationPlayer::ApplyInitialTargetValues() {
    if (engine::Graphic* const graphic = tweenTarget_.Get()) {
        CustomUtilities::SetTransparency(*graphic, initialFadePercent_);
    }
}

} // namespace vexium
