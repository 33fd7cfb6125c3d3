#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "powers/effects/AugmentAnimatedEffectBase.h"

namespace engine {
class Animator;
} // namespace engine

namespace vexium {

// The preset visual of the explosions and blasts: shows its animated child for a fixed time of game
// time, then calls back. It stays shown until it is reset or disabled, so the client decides when it
// goes back to its pool; a reset while it plays makes no callback.
class AugmentAnimatedPresetEffect : public AugmentAnimatedEffectBase {
public:
    void AnimateEffect(CompleteCallback onCompleteCallback) override;
    void ResetEffect() override;

    // Template set-up.
    void SetEffectAnimator(engine::Animator& animator) { effectAnimator_ = animator; }
    void SetAnimationTime(float seconds) { animationTime_ = seconds; }

    bool IsPlaying() const;

protected:
    void OnDisable() override { ResetEffect(); }

private:
    engine::Routine Animation(CompleteCallback onCompleteCallback);

    engine::Ref<engine::Animator> effectAnimator_;
    float animationTime_ = 1.0f;
    engine::RoutineHandle animationRoutine_;
};

} // namespace vexium
