#pragma once

#include "core/tweens/TargetTweenUnit.h"
#include "core/tweens/TweenAnimationPreset.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace vexium {

// Moves an object: its local position when the unit says so, else its world position. The tween
// itself moves the world position, to the place the local target had when the tween was made.
class MoveAnimationPlayer : public TweenAnimationPreset<engine::GameObject, MoveTargetTweenUnit> {
public:
    const TweenUnit& BaseTweenUnit() const { return targetTweenUnit_.AttachedTweenUnit(); }
    engine::Vector3 InitialPosition() const { return initialPosition_; }
    engine::Vector3 EndValuePosition() const { return endValuePosition_; }

    // Writes the local position when the unit uses local positions, the world position otherwise.
    void SetTargetPositionRelative(engine::Vector3 position);

protected:
    engine::Tween HandlePlayAnimationTween(bool playForward) override;
    void SaveInitialTargetValues() override;
    void ApplyInitialTargetValues() override;

private:
    engine::Vector3 initialPosition_;
    engine::Vector3 endValuePosition_;
};

} // namespace vexium
