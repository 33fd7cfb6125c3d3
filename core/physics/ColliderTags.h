#pragma once

#include <string_view>

namespace vexium {

// The object tags that contact handlers test. A collider's tag is its object's tag.
struct ColliderTags {
    // The hero.
    static constexpr std::string_view Player = "Player";
    // An enemy's hit box.
    static constexpr std::string_view Enemy = "Enemy";
    // Hero shots, and the copies some powers fire.
    static constexpr std::string_view Projectile = "Projectile";
    static constexpr std::string_view ProjectileImitation = "ProjectileImitation";
    // The hero's clone and the area around the hero in which bullets may fly.
    static constexpr std::string_view HeroClone = "HeroClone";
    static constexpr std::string_view ShootRange = "ShootRange";
    // Walls and obstacles.
    static constexpr std::string_view Obstacle = "Obstacle";
    static constexpr std::string_view SoftObstacle = "SoftObstacle";
    static constexpr std::string_view LevelBorders = "LevelBorders";
    static constexpr std::string_view Puddle = "Puddle";
    // A breakable chest, which the weapons aim at first.
    static constexpr std::string_view Chest = "Chest";
};

} // namespace vexium
