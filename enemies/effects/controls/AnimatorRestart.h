#pragma once

#include "engine/core/Object.h"
#include "engine/render/Animator.h"

namespace vexium {

// Plays the animator's clip again from its first frame.
inline void RestartAnimator(const engine::Ref<engine::Animator>& animator) {
    if (engine::Animator* const a = animator.Get()) {
        a->Play(a->CurrentStateHash(), -1, 0.0f);
    }
}

} // namespace vexium
