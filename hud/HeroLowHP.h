#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

#include <vector>

namespace vexium {

class HeroLowHPEvent;

// The warning at the screen's edges while the hero's health is low: its images fade in when the
// state switches on and fade out (then hide) when it switches off, in game time. Repeated reports of
// the same state change nothing.
class HeroLowHP : public engine::Component {
public:
    void SetParts(engine::GameObject& imagesTransform, std::vector<engine::Ref<engine::Image>> animImages);
    void SetAnimation(float animTime, engine::Ease forward, engine::Ease backward) {
        animTime_ = animTime;
        forwardAnimEase_ = forward;
        backwardAnimEase_ = backward;
    }

    bool IsActive() const { return isActive_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHeroLowHP(const HeroLowHPEvent& e);
    void Activate();
    void Deactivate();
    void StopAnimation();
    engine::Routine Wait(bool hideAfter);

    engine::Ref<engine::GameObject> imagesTransform_;
    std::vector<engine::Ref<engine::Image>> animImages_;
    float animTime_ = 0.35f;
    engine::Ease forwardAnimEase_ = engine::Ease::InSine;
    engine::Ease backwardAnimEase_ = engine::Ease::OutSine;
    std::vector<engine::Tween> animationTweenCollection_;
    engine::RoutineHandle animationWaitRoutine_;
    bool isActive_ = false;
};

} // namespace vexium
