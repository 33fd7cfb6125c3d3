#pragma once

#include "core/tweens/TargetTweenUnit.h"
#include "core/tweens/TweenAnimationPreset.h"
#include "engine/ui/Graphic.h"

namespace vexium {

// Fades the alpha of an interface graphic.
class FadeAnimationPlayer : public TweenAnimationPreset<engine::Graphic, PercentTargetTweenUnit> {
public:
    const TweenUnit& BaseTweenUnit() const { return targetTweenUnit_.AttachedTweenUnit(); }
    float InitialFadePercent() const { return initialFadePercent_; }
    float EndValueFadePercent() const { return endValueFadePercent_; }

protected:
    engine::Tween HandlePlayAnimationTween(bool playForward) override;
    void SaveInitialTargetValues() override;
    void ApplyInitialTargetValues() override;

private:
    float initialFadePercent_ = 0.0f;
    float endValueFadePercent_ = 0.0f;
};

} // namespace vexium
