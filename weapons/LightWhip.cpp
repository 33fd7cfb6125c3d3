#include "weapons/LightWhip.h"

#include "flow/GameManager.h"
#include "flow/playback/AudioManager.h"
#include "hero/HeroController.h"
#include "hero/HeroMovementController.h"
#include "weapons/WeaponSO.h"

namespace vexium {

void LightWhip::PlayCue() {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->LightWhipShootFX();
    }
}

void LightWhip::AfterScan() {
    if (HeroMovementController* const movement = heroMovementController_.Get()) {
        movement->SetZoneCoefficient(0.0f);
    }
}

void LightWhip::BeforeAttack() {
    if (!heroMovementController_) {
        const GameManager* const manager = GameManager::I();
        const vexium::HeroController* const hero = manager != nullptr ? manager->Hero() : nullptr;
        heroMovementController_.Reset(hero != nullptr ? hero->MovementController() : nullptr);
    }
    if (HeroMovementController* const movement = heroMovementController_.Get()) {
        movement->SetZoneCoefficient(WeaponData()->SlowAmount());
    }
}

} // namespace vexium
