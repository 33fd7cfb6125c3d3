#pragma once

#include "engine/math/Vector.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

using Triangle2D = std::array<Vector2, 3>;

// Splits a simple polygon (either winding) into triangles by ear clipping. Repeated and collinear
// points are tolerated; a self-crossing outline gives as many triangles as could be cut.
std::vector<Triangle2D> TriangulatePolygon(std::span<const Vector2> outline);

// Signed area, positive for counter-clockwise winding.
float SignedArea(std::span<const Vector2> outline);
bool IsConvex(std::span<const Vector2> outline);
// Even-odd test; points on the outline may go either way.
bool PolygonContains(std::span<const Vector2> outline, Vector2 p);

} // namespace engine
