/*
 * Starts a drone's parts in order: SetParts stores them, then Initialize places the movement
 * beside the active hero and starts the gun with that movement and the animator.
 */
#include "powers/killerdrone/KillerDroneController.h"

#include "powers/augments/AugmentRules.h"
#include "powers/killerdrone/KillerDroneAttackController.h"
#include "powers/killerdrone/KillerDroneMovementController.h"

namespace vexium {

void KillerDroneController::SetParts(engine::Animator& animator, KillerDroneMovementController& movement,
                                     KillerDroneAttackController& attack) {
    killerDroneAnimator_ = animator;
    killerDroneMovementController_ = movement;
    killerDroneAttackController_ = attack;
}

void KillerDroneController::Initialize(std::shared_ptr<const KillerDroneConfigSo> config) {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    KillerDroneMovementController* const movement = killerDroneMovementController_.Get();
    // The gun takes the movement by reference, so without one it stays idle too; the flag is
    // already set, so a later call does not retry.
    if (movement == nullptr) {
        return;
    }
    movement->Initialize(config, AugmentRules::ActiveHero());
    if (KillerDroneAttackController* const attack = killerDroneAttackController_.Get()) {
        attack->Initialize(config, *movement, killerDroneAnimator_.Get());
    }
}

} // namespace vexium
