#include "core/tweens/MoveAnimationPlayer.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenBindings.h"

namespace vexium {

void MoveAnimationPlayer::SetTargetPositionRelative(engine::Vector3 position) {
    engine::GameObject* const target = tweenTarget_.Get();
    if (target == nullptr) {
        return;
    }
    if (targetTweenUnit_.UseLocalPos()) {
        target->GetTransform().SetLocalPosition(position);
    } else {
        target->GetTransform().SetPosition(position);
    }
}

engine::Tween MoveAnimationPlayer::HandlePlayAnimationTween(bool playForward) {
    engine::GameObject* const target = tweenTarget_.Get();
    if (target == nullptr) {
        return {};
    }
    engine::Transform& transform = target->GetTransform();
    engine::Vector3 value = PlaysToInitialValue(playForward) ? initialPosition_ : endValuePosition_;
    if (targetTweenUnit_.UseLocalPos()) {
        value = CustomUtilities::ConvertLocalToWorldPos(&transform, value);
    }
    return Timed(engine::TweenMove(transform, value, UnitDuration()), playForward);
}

void MoveAnimationPlayer::SaveInitialTargetValues() {
    const engine::GameObject* const target = tweenTarget_.Get();
    engine::Vector3 current;
    if (target != nullptr) {
        current = targetTweenUnit_.UseLocalPos() ? target->GetTransform().LocalPosition()
                                                 : target->GetTransform().Position();
    }
    const engine::Vector3 goal = targetTweenUnit_.GetTarget();
    initialPosition_ = TargetIsInitialValue() ? goal : current;
    endValuePosition_ = TargetIsInitialValue() ? current : goal;
    ApplyInitialTargetValues();
}

void MoveAnimationPlayer::ApplyInitialTargetValues() {
    SetTargetPositionRelative(initialPosition_);
}

} // namespace vexium
