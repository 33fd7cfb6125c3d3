#pragma once

#include <string_view>

namespace engine {
class PhysicsSystem;
}

namespace vexium {

// The physics layers the game names. Weapons and powers find enemies by the "Enemy" layer.
struct GamePhysicsLayers {
    static constexpr int Enemy = 8;
    static constexpr std::string_view EnemyName = "Enemy";

    // Gives the physics system the game's layer names.
    static void Install(engine::PhysicsSystem& physics);
};

} // namespace vexium
