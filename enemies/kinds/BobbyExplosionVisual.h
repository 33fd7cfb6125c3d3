#pragma once

#include "core/pooling/IPoolComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>

namespace engine {
class Animator;
}

namespace vexium {

// The blast of one of Bobby's explosions, a pooled picture shown for its animation's length.
class BobbyExplosionVisual : public engine::Component, public IPoolComponent {
public:
    using CompleteCallback = std::function<void(BobbyExplosionVisual&)>;

    // Template set-up.
    void SetParts(engine::Animator& explosionAnimator, float animationDuration);

    // Plays the blast from its first frame and calls back once it has been shown its time; a
    // blast already under way is cut short without its call.
    void AnimateExplosion(CompleteCallback completeCallback);
    float AnimationDuration() const { return animationDuration_; }

    const PoolTemplateRef& OriginalTemplate() const override { return originalTemplate_; }
    void SetOriginalTemplate(PoolTemplateRef original) override { originalTemplate_ = std::move(original); }

protected:
    void OnDisable() override;

private:
    engine::Routine WaitAnimation(CompleteCallback completeCallback);
    void RestartAnimator();

    engine::Ref<engine::Animator> explosionAnimator_;
    float animationDuration_ = 0.0f;
    engine::RoutineHandle waitAnimationRoutine_;
    PoolTemplateRef originalTemplate_;
};

} // namespace vexium
