#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "powers/killerdrone/KillerDroneConfigSo.h"

#include <memory>

namespace engine {
class Animator;
} // namespace engine

namespace vexium {

class KillerDroneAttackController;
class KillerDroneMovementController;

// The root of a drone: sets up its movement beside the hero of the run and its gun.
class KillerDroneController : public engine::Component {
public:
    // Template set-up.
    void SetParts(engine::Animator& animator, KillerDroneMovementController& movement,
                  KillerDroneAttackController& attack);

    // The first time only.
    void Initialize(std::shared_ptr<const KillerDroneConfigSo> config);

    KillerDroneAttackController* DroneAttackController() const { return killerDroneAttackController_.Get(); }
    KillerDroneMovementController* DroneMovementController() const {
        return killerDroneMovementController_.Get();
    }

private:
    engine::Ref<engine::Animator> killerDroneAnimator_;
    engine::Ref<KillerDroneMovementController> killerDroneMovementController_;
    engine::Ref<KillerDroneAttackController> killerDroneAttackController_;
    bool initialized_ = false;
};

} // namespace vexium
