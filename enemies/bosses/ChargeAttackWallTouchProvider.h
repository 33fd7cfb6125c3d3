#pragma once

#include "core/events/MulticastEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

#include <string_view>

namespace engine {
struct Collision2D;
}

namespace vexium {

// Tells the Bazooka's dash when its body touches a wall, an obstacle or another Bazooka: the
// contact's normal, at most once every 0.1 s.
class ChargeAttackWallTouchProvider : public engine::Component {
public:
    static constexpr std::string_view LevelBorderTag = "LevelBorders";
    static constexpr std::string_view ObstaclesTag = "Obstacle";
    static constexpr std::string_view SoftObstaclesTag = "SoftObstacle";
    static constexpr std::string_view EnemyTag = "Bazooka";
    // Touches within this many seconds of the last one are the same touch.
    static constexpr float TouchDelaySeconds = 0.1f;

    // The normal of the touch's first contact point, pointing away from what was touched.
    MulticastEvent<engine::Vector2> LevelBorderEvent;

    bool IsDelay() const { return isDelay_; }

protected:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override { Touch(collision); }
    void OnCollisionStay2D(const engine::Collision2D& collision) override { Touch(collision); }
    void OnDisable() override;

private:
    void Touch(const engine::Collision2D& collision);
    engine::Routine DelayRoutine();

    engine::RoutineHandle delayRoutine_;
    bool isDelay_ = false;
};

} // namespace vexium
