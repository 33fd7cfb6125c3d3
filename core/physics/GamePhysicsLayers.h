#pragma once

#include <string_view>

namespace engine {
class PhysicsSystem;
}

namespace vexium {

// The physics layers the game names. Weapons and powers find enemies by the "Enemy" layer, the
// weapons chests by the "DroppableTouchable" layer.
struct GamePhysicsLayers {
    static constexpr int Enemy = 8;
    static constexpr std::string_view EnemyName = "Enemy";
    // Pickups and chests that the hero and its bullets touch; the weapons find chests here.
    static constexpr int DroppableTouchable = 9;
    static constexpr std::string_view DroppableTouchableName = "DroppableTouchable";
    // The hero's bullets: they touch neither each other nor the hero's body (on "Player").
    static constexpr int Projectile = 10;
    static constexpr std::string_view ProjectileName = "Projectile";
    static constexpr int Player = 11;
    static constexpr std::string_view PlayerName = "Player";
    // The regions a location marks with triggers (its spawn area, its camera border): the hero's
    // bullets fly through them.
    static constexpr int LocationArea = 12;
    static constexpr std::string_view LocationAreaName = "LocationArea";
    // The solid bodies of enemies: they push each other and are stopped by walls and obstacles, and
    // touch nothing else (their hit boxes, on "Enemy", meet the hero and its bullets).
    static constexpr int EnemyBody = 13;
    static constexpr std::string_view EnemyBodyName = "EnemyBody";
    // The walls and obstacles of a location, which the enemies' navigation casts its rays at.
    static constexpr int Obstacle = 14;
    static constexpr std::string_view ObstacleName = "Obstacle";

    // Gives the physics system the game's layer names and which of them never touch.
    static void Install(engine::PhysicsSystem& physics);
    // The layer of a name the game gives ("Default" is 0); -1 for a name it does not give.
    static int NameToLayer(std::string_view name);
};

} // namespace vexium
