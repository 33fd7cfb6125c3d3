#pragma once

#include "core/tweens/TargetTweenUnit.h"
#include "core/tweens/TweenAnimationPreset.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace vexium {

// Moves an interface element by its anchored position.
class RectMoveAnimationPlayer
    : public TweenAnimationPreset<engine::RectTransform, AnchoredMoveTargetTweenUnit> {
public:
    const TweenUnit& BaseTweenUnit() const { return targetTweenUnit_.AttachedTweenUnit(); }
    engine::Vector2 InitialAnchoredPosition() const { return initialAnchoredPosition_; }
    engine::Vector2 EndValueAnchoredPosition() const { return endValueAnchoredPosition_; }

protected:
    engine::Tween HandlePlayAnimationTween(bool playForward) override;
    void SaveInitialTargetValues() override;
    void ApplyInitialTargetValues() override;

private:
    engine::Vector2 initialAnchoredPosition_;
    engine::Vector2 endValueAnchoredPosition_;
};

} // namespace vexium
