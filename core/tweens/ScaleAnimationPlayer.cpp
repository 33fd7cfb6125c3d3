#include "core/tweens/ScaleAnimationPlayer.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenBindings.h"

namespace vexium {

engine::Tween ScaleAnimationPlayer::HandlePlayAnimationTween(bool playForward) {
    engine::GameObject* const target = tweenTarget_.Get();
    if (target == nullptr) {
        return {};
    }
    const engine::Vector3 value = PlaysToInitialValue(playForward) ? initialLocalScale_ : endValueLocalScale_;
    return Timed(engine::TweenScale(target->GetTransform(), value, UnitDuration()), playForward);
}

void ScaleAnimationPlayer::SaveInitialTargetValues() {
    const engine::GameObject* const target = tweenTarget_.Get();
    const engine::Vector3 current =
        target != nullptr ? target->GetTransform().LocalScale() : engine::Vector3::One();
    const engine::Vector3 goal = targetTweenUnit_.GetTarget();
    initialLocalScale_ = TargetIsInitialValue() ? goal : current;
    endValueLocalScale_ = TargetIsInitialValue() ? current : goal;
    ApplyInitialTargetValues();
}

void ScaleAnimationPlayer::ApplyInitialTargetValues() {
    if (engine::GameObject* const target = tweenTarget_.Get()) {
        target->GetTransform().SetLocalScale(initialLocalScale_);
    }
}

} // namespace vexium
