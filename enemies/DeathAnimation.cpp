#include "enemies/DeathAnimation.h"

namespace vexium {

void DeathAnimation::OnEnable() {
    if (engine::Animator* const animator = animator_.Get()) {
        animator->Rebind();
        animator->Update(0.0f);
    }
    StopRoutine(destroyRoutine_);
    destroyRoutine_ = StartRoutine(DestroyRoutine());
}

void DeathAnimation::OnDisable() {
    StopRoutine(destroyRoutine_);
    destroyRoutine_ = {};
    OnRelease.Invoke(*this, *this);
}

engine::Routine DeathAnimation::DestroyRoutine() {
    co_await engine::WaitForSeconds(LifeSeconds);
    OnRelease.Invoke(*this, *this);
}

} // namespace vexium
