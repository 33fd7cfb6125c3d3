#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"

namespace vexium {

// Starts an idle animation at a random point of its loop, so identical objects do not move in step.
class IdleAnimatorRandomStartTime : public engine::Component {
public:
    static constexpr const char* IdleState = "Idle";

    void SetAnimator(engine::Animator& animator) { animator_ = &animator; }

protected:
    void Start() override;

private:
    engine::Ref<engine::Animator> animator_;
};

} // namespace vexium
