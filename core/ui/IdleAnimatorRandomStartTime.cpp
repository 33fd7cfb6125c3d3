#include "core/ui/IdleAnimatorRandomStartTime.h"

#include "engine/core/World.h"

namespace vexium {

void IdleAnimatorRandomStartTime::Start() {
    if (engine::Animator* const animator = animator_.Get()) {
        animator->Play(IdleState, -1, GetWorld().Rng().Value());
    }
}

} // namespace vexium
