/*
 * Places the drone at its offset and mirrors its picture to follow the hero's walk. Initialize
 * starts a routine that reads the hero's move vector once a frame and passes it to
 * SetupMovementDir. While the block is set, the routine keeps running but leaves the facing alone.
 */
#include "powers/killerdrone/KillerDroneMovementController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "hero/HeroController.h"
#include "hero/HeroMovementController.h"

namespace vexium {

void KillerDroneMovementController::Initialize(std::shared_ptr<const KillerDroneConfigSo> config,
                                               HeroController* heroController) {
    if (initialized_) {
        return;
    }
    killerDroneConfig_ = std::move(config);
    heroMovementController_.Reset(heroController != nullptr ? heroController->MovementController() : nullptr);
    initialized_ = true;
    // Local to the parent, which carries the drone along; the routine changes the facing and no
    // position.
    GetTransform().SetLocalPosition(killerDroneConfig_->SpawnOffset());
    StopRoutine(updateRoutine_);
    updateRoutine_ = StartRoutine(UpdateRoutine());
}

void KillerDroneMovementController::SetupMovementDir(engine::Vector2 direction) {
    if (engine::GameObject* const art = artObject_.Get()) {
        // A direction with an x of 0, such as (0, 1), counts as not right and shows the picture as
        // drawn.
        art->GetTransform().SetLocalScale(direction.x > 0.0f ? engine::Vector3{-1.0f, 1.0f, 1.0f}
                                                             : engine::Vector3{1.0f, 1.0f, 1.0f});
    }
}

void KillerDroneMovementController::DeactivateUpdateRoutine() {
    StopRoutine(updateRoutine_);
    updateRoutine_ = {};
}

bool KillerDroneMovementController::FacesRight() const {
    const engine::GameObject* const art = artObject_.Get();
    return art != nullptr && art->GetTransform().LocalScale().x < 0.0f;
}

engine::Routine KillerDroneMovementController::UpdateRoutine() {
    while (initialized_) {
        if (!movementBlocked_) {
            if (const HeroMovementController* const hero = heroMovementController_.Get()) {
                SetupMovementDir(hero->MoveVector());
            }
        }
        co_await engine::NextFrame();
    }
    updateRoutine_ = {};
}

void KillerDroneMovementController::OnDisable() {
    DeactivateUpdateRoutine();
    // The gun cancels its turn back when it is disabled, so the block is lifted here.
    movementBlocked_ = false;
}

} // namespace vexium
