#pragma once

#include "enemies/spawning/LocationLayout.h"

namespace engine {
class GameObject;
class Transform;
class World;
} // namespace engine

namespace vexium {

// Builds a location's scene object from its layout, inactive: its controller and config, the
// centre and the spawn points, the enemy spawn area, the camera border, a floor and the walls
// (solid boxes tagged "LevelBorders").
engine::GameObject& BuildLocation(engine::World& world, const LocationLayout& layout,
                                  engine::Transform* parent);

} // namespace vexium
