#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

#include <array>

namespace vexium {

class TentacleController;
class TentaticlusDamageable;

// A tentacle's range zone: the hero walking in raises the tentacle (its hit box comes out, so it can
// be shot) and starts its strike; the tentacle asks it whether the hero is still there, and sends it
// back under the ground when it retreats.
class TentaclesSecondaryController : public engine::Component {
public:
    // Template set-up.
    void SetParts(TentaticlusDamageable& damageable, TentacleController& tentacleController,
                  engine::Collider2D& triggerZone);

    // Whether a collider tagged "Player" overlaps the zone's box.
    bool CheckPlayerLocation();
    // The hit box goes back under the ground.
    void ExitedRange();

protected:
    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void HideHitBox();

    engine::Ref<TentaticlusDamageable> damageable_;
    engine::Ref<TentacleController> tentacleController_;
    engine::Ref<engine::Collider2D> triggerZone_;
    bool sentController_ = false;
    std::array<engine::Collider2D*, 32> overlaps_{};
};

} // namespace vexium
