#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "powers/killerdrone/KillerDroneConfigSo.h"

#include <memory>

namespace engine {
class GameObject;
} // namespace engine

namespace vexium {

class HeroController;
class HeroMovementController;

// Keeps the drone beside the hero, facing where the hero walks, unless a shot has just turned it
// to its target.
class KillerDroneMovementController : public engine::Component {
public:
    // Template set-up: the drone's picture, mirrored to face a direction.
    void SetArtTransform(engine::GameObject& art) { artObject_ = art; }

    // The first time only: takes its place beside the hero and starts following its walk.
    void Initialize(std::shared_ptr<const KillerDroneConfigSo> config, HeroController* heroController);

    // Mirrored when the direction points right, else as drawn.
    void SetupMovementDir(engine::Vector2 direction);
    void ChangeMovementDirection(engine::Vector2 direction) { SetupMovementDir(direction); }
    void ChangeMovementBlocked(bool blocked) { movementBlocked_ = blocked; }
    void DeactivateUpdateRoutine();

    bool MovementBlocked() const { return movementBlocked_; }
    bool FacesRight() const;

protected:
    void OnDisable() override;

private:
    engine::Routine UpdateRoutine();

    engine::Ref<engine::GameObject> artObject_;
    std::shared_ptr<const KillerDroneConfigSo> killerDroneConfig_;
    engine::Ref<HeroMovementController> heroMovementController_;
    engine::RoutineHandle updateRoutine_;
    bool movementBlocked_ = false;
    bool initialized_ = false;
};

} // namespace vexium
