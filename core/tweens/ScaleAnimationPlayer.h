#pragma once

#include "core/tweens/TargetTweenUnit.h"
#include "core/tweens/TweenAnimationPreset.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace vexium {

// Scales an object (its local scale).
class ScaleAnimationPlayer : public TweenAnimationPreset<engine::GameObject, ScaleTargetTweenUnit> {
public:
    const TweenUnit& BaseTweenUnit() const { return targetTweenUnit_.AttachedTweenUnit(); }
    engine::Vector3 InitialLocalScale() const { return initialLocalScale_; }
    engine::Vector3 EndValueLocalScale() const { return endValueLocalScale_; }

protected:
    engine::Tween HandlePlayAnimationTween(bool playForward) override;
    void SaveInitialTargetValues() override;
    void ApplyInitialTargetValues() override;

private:
    engine::Vector3 initialLocalScale_;
    engine::Vector3 endValueLocalScale_;
};

} // namespace vexium
