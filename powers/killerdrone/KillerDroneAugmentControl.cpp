/*
 * Creates the drone while the augment is active and keeps its shot damage in step with the level.
 * UpdateAugment works out the damage and stores it, passing it on when a drone exists;
 * ActivateAugment hands the stored value to a new drone, so the two may come in either order.
 * Deactivation and destruction both go through DestroyDrone.
 */
#include "powers/killerdrone/KillerDroneAugmentControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "hero/HeroController.h"
#include "powers/augments/AugmentRules.h"
#include "powers/killerdrone/KillerDroneAttackController.h"
#include "powers/killerdrone/KillerDroneController.h"

namespace vexium {

void KillerDroneAugmentControl::InitializeAugment() {
    if (initialized_) {
        return;
    }
    // Looked up once; UpdateAugment takes the base damage from this hero, so initialization
    // belongs before the first level.
    heroController_.Reset(AugmentRules::ActiveHero());
    initialized_ = true;
}

void KillerDroneAugmentControl::UpdateAugment(int augmentLevel, bool /*containsSynergy*/) {
    const KillerDroneConfigUnit* const unit =
        AugmentRules::LevelUnit(killerDroneConfig_->Units(), augmentLevel);
    if (unit == nullptr) {
        return;
    }
    // The cast cuts the fraction off: 0.1 of a base damage of 25 is 2.5 and becomes 2.
    damageAmount_ = static_cast<int>(
        unit->damagePercent * static_cast<float>(AugmentRules::AugmentBaseDamage(heroController_.Get())));
    if (KillerDroneController* const drone = killerDroneController_.Get()) {
        if (KillerDroneAttackController* const attack = drone->DroneAttackController()) {
            attack->UpdateDamage(damageAmount_);
        }
    }
}

void KillerDroneAugmentControl::ActivateAugment() {
    // A second activation replaces the drone rather than adding another.
    DestroyDrone();
    if (!droneTemplate_.IsValid()) {
        return;
    }
    engine::GameObject& object = GetWorld().Instantiate(droneTemplate_, &GetTransform());
    KillerDroneController* const drone = object.GetComponent<KillerDroneController>();
    if (drone == nullptr) {
        return;
    }
    killerDroneController_.Reset(drone);
    drone->Initialize(killerDroneConfig_);
    if (KillerDroneAttackController* const attack = drone->DroneAttackController()) {
        attack->UpdateDamage(damageAmount_);
    }
}

void KillerDroneAugmentControl::DeactivateAugment() {
    DestroyDrone();
}

void KillerDroneAugmentControl::DestroyDrone() {
    KillerDroneController* const drone = killerDroneController_.Get();
    killerDroneController_.Reset();
    if (drone == nullptr) {
        return;
    }
    // Off at once, so its shots and its pending turn back end now rather than at the frame's end.
    drone->GetGameObject().SetActive(false);
    GetWorld().Destroy(drone->GetGameObject());
}

} // namespace vexium
