/*
 * Holds the tags that count as walls, the pause between two reports, and the flag and routine
 * handle that keep this pause.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <string_view>

namespace vexium {

class ChargerController;

// Reports the charger's wall contacts to its charge, at most one in every 0.15 s.
class ChargerCollisionsTrigger : public engine::Component {
public:
    static constexpr std::string_view LevelBorderTag = "LevelBorders";
    // These two match the tags ChargerController lets its body pass through, so in a dash the
    // location's obstacles give no contact and the level borders are what is left to bounce off.
    static constexpr std::string_view ObstaclesTag = "Obstacle";
    static constexpr std::string_view SoftObstaclesTag = "SoftObstacle";
    static constexpr float MinCollisionDelay = 0.15f;

    void SetChargerController(ChargerController& chargerController) {
        chargerController_.Reset(&chargerController);
    }
    void ToDefaultState();
    bool IsDelay() const { return isDelay_; }

protected:
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnDisable() override;

private:
    engine::Routine DelayRoutine();

    engine::Ref<ChargerController> chargerController_;
    engine::RoutineHandle delayRoutine_;
    bool isDelay_ = false;
};

} // namespace vexium
