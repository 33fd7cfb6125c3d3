/*
 * Derives the pivot's angle afresh in each LateUpdate from the animator's current state. No
 * progress is stored, so an attack that is cut short puts the pivot back at 0 by itself.
 */
#include "weapons/MeleeSwingMotion.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace vexium {

void MeleeSwingMotion::LateUpdate() {
    const engine::Animator* const animator = animator_.Get();
    const bool attacking = animator != nullptr && animator->CurrentStateName().starts_with(attackPrefix_);
    float angle = 0.0f;
    if (attacking) {
        const float t = std::clamp(animator->NormalizedTime(), 0.0f, 1.0f);
        // For an arc of 120 degrees, t = 0 gives 60, t = 0.5 gives 0 and t = 1 gives -60. The
        // clamp holds the end pose if the state's time runs past 1.
        angle = arcDegrees_ / 2.0f - arcDegrees_ * t;
    }
    GetTransform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    if (engine::SpriteRenderer* const picture = swingPicture_.Get()) {
        picture->SetEnabled(attacking);
    }
}

} // namespace vexium
