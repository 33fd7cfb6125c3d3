#include "hud/HitImpact.h"

namespace vexium {

void HitImpact::OnEnable() {
    if (engine::Animator* const animator = animator_.Get()) {
        animator->Rebind();
        animator->Update(0.0f);
    }
    StartRoutine(ReleaseAfterLife());
}

void HitImpact::OnDisable() {
    // Hidden by anything but its pool, it goes back all the same.
    OnRelease.Invoke(*this);
}

engine::Routine HitImpact::ReleaseAfterLife() {
    co_await engine::WaitForSeconds(LifeSeconds);
    OnRelease.Invoke(*this);
}

} // namespace vexium
