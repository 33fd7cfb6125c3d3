/*
 * Switches the charge look on and off through one animator bool, addressed by a hash computed at
 * compile time; when there is no live animator the change is simply dropped.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"

namespace vexium {

// Bobby's charge look.
class BobbyAnimatorControl : public engine::Component {
public:
    static constexpr int InCharge = engine::Animator::StringToHash("InCharge");

    void SetAnimator(engine::Animator& animator) { animator_.Reset(&animator); }
    void ChangeChargeVisualState(bool isCharging) {
        if (engine::Animator* const animator = animator_.Get()) {
            animator->SetBool(InCharge, isCharging);
        }
    }

private:
    engine::Ref<engine::Animator> animator_;
};

} // namespace vexium
