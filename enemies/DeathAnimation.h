#pragma once

#include "core/events/MulticastEvent.h"
#include "core/types/EnemyDeathType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Animator.h"

namespace vexium {

// The poof an enemy leaves where it died, one pooled object per colour: it plays from its first
// frame and asks its pool to take it back half a second later.
class DeathAnimation : public engine::Component {
public:
    // (sender, poof): both this poof.
    using ReleaseEvent = MulticastEvent<DeathAnimation&, DeathAnimation&>;

    static constexpr float LifeSeconds = 0.5f;

    // Template set-up.
    void SetAttachedDeathAnimationType(EnemyDeathType type) { attachedDeathAnimationType_ = type; }
    void SetAnimator(engine::Animator* animator) { animator_.Reset(animator); }

    EnemyDeathType AttachedDeathAnimationType() const { return attachedDeathAnimationType_; }

    // The pool listens while the poof is out and leaves before it deactivates it.
    ReleaseEvent OnRelease;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine DestroyRoutine();

    EnemyDeathType attachedDeathAnimationType_ = EnemyDeathType::Blue;
    engine::Ref<engine::Animator> animator_;
    engine::RoutineHandle destroyRoutine_;
};

} // namespace vexium
