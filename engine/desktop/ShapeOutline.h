#pragma once

#include "engine/desktop/Look.h"
#include "engine/math/Vector.h"

#include <vector>

namespace engine::desktop {

// The outline of a figure as the points of a closed polygon inside the unit square centred on the
// origin (x right, y up), counter-clockwise. Every figure is star-shaped around the origin, so a
// fan from the centre fills it. A ring is a circle: its hole is drawn by the painter.
const std::vector<Vector2>& ShapeOutline(LookShape shape);

} // namespace engine::desktop
