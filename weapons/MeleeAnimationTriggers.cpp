/*
 * Carries the animator's throw event to the melee weapon. The subscription lasts from enable to
 * disable, and while it holds, each event ends in the weapon's SendProjectile, or in nothing if no
 * weapon is set.
 */
#include "weapons/MeleeAnimationTriggers.h"

#include "engine/render/Animator.h"
#include "weapons/MeleeWeapon.h"

#include <string>

namespace vexium {

void MeleeAnimationTriggers::OnEnable() {
    if (engine::Animator* const animator = GetComponent<engine::Animator>()) {
        throwEvent_ = animator->OnEvent(std::string(ThrowEvent), [this] { SendShootProjectileTrigger(); });
    }
}

void MeleeAnimationTriggers::OnDisable() {
    throwEvent_.Disconnect();
}

void MeleeAnimationTriggers::SendShootProjectileTrigger() {
    if (MeleeWeapon* const weapon = weapon_.Get()) {
        weapon->SendProjectile();
    }
}

} // namespace vexium
