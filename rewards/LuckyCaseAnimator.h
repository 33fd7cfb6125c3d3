/*
 * Turns four named animation steps into triggers on one animator. It keeps no state about which
 * step was last fired, so the order of the steps is up to the caller.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"

namespace vexium {

// The lucky case's animation triggers on its animator, which plays while the run is paused.
class LuckyCaseAnimator : public engine::Component {
public:
    // The hashes come from these exact strings, so a trigger renamed in the animator must be
    // renamed here too.
    static constexpr int StopChoose = engine::Animator::StringToHash("StopChoose");
    static constexpr int Choose = engine::Animator::StringToHash("Choose");
    static constexpr int Enter = engine::Animator::StringToHash("Enter");
    static constexpr int Outro = engine::Animator::StringToHash("Outro");

    void EnterAnimation() { Fire(Enter); }
    void ChoseAnimation() { Fire(Choose); }
    void StopChoseAnimation() { Fire(StopChoose); }
    void OutroAnimation() { Fire(Outro); }

    // Template set-up.
    void SetAnimator(engine::Animator& animator) { animator_ = animator; }

private:
    // Without an animator the step is skipped silently, and nothing tells the caller.
    void Fire(int trigger) {
        if (engine::Animator* const animator = animator_.Get()) {
            animator->SetTrigger(trigger);
        }
    }

    engine::Ref<engine::Animator> animator_;
};

} // namespace vexium
