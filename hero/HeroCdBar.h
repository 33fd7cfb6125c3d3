#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace vexium {

// One reload bar over the hero: a fill scaled along x from 0 to 1, and a bar sprite that can pulse in
// colour (while the standing-still bonus is on).
class HeroCdBar : public engine::Component {
public:
    // Back to the default state, then the bar's colour to `color` and back without end, one full
    // pulse in `loopTime` seconds.
    void AnimateBar(engine::Color color, float loopTime, engine::Ease ease);
    // The pulse stopped and the bar white again.
    void ToDefaultState();
    void ResetBarAnimation() { ToDefaultState(); }

    engine::GameObject* FillTransform() const { return fillTransform_.Get(); }
    engine::SpriteRenderer* BarSpriteRenderer() const { return barSpriteRenderer_.Get(); }
    bool IsAnimating() const { return barAnimationTween_.IsActive(); }

    // Template set-up.
    void SetParts(engine::GameObject& fill, engine::SpriteRenderer& bar) {
        fillTransform_ = &fill;
        barSpriteRenderer_ = &bar;
    }

protected:
    void OnDisable() override { ToDefaultState(); }

private:
    engine::Ref<engine::GameObject> fillTransform_;
    engine::Ref<engine::SpriteRenderer> barSpriteRenderer_;
    engine::Tween barAnimationTween_;
};

} // namespace vexium
