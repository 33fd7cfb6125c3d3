#include "weapons/LightWhip.h"

#include "flow/playback/AudioManager.h"
#include "weapons/HeroMovementZone.h"
#include "weapons/WeaponSO.h"

namespace vexium {

void LightWhip::PlayCue() {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->LightWhipShootFX();
    }
}

void LightWhip::AfterScan() {
    if (HeroMovementZone* const movement = heroMovementController_.Get()) {
        movement->SetZoneCoefficient(0.0f);
    }
}

void LightWhip::BeforeAttack() {
    if (!heroMovementController_ && run_) {
        heroMovementController_ = run_->heroMovement;
    }
    if (HeroMovementZone* const movement = heroMovementController_.Get()) {
        movement->SetZoneCoefficient(WeaponData()->SlowAmount());
    }
}

} // namespace vexium
