#pragma once

#include "enemies/shared/LocationLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace vexium {

// Builds a location's scene object from its layout, inactive: its controller and config, the
// centre and the spawn points, the enemy spawn area, the camera border, a floor, the walls (solid
// boxes and lines tagged "LevelBorders") and the obstacles (tagged "Obstacle" or "SoftObstacle"),
// the walls and obstacles on the "Obstacle" layer, and the slow zones ("SlowZones/SlowZone <i>", in
// the layout's order: triggers on the location-area layer).
engine::GameObject& BuildLocation(engine::World& world, const LocationLayout& layout,
                                  engine::Transform* parent);

} // namespace vexium
