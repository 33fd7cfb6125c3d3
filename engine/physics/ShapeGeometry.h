#pragma once

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

namespace engine {

// Measurements of one Box2D shape placed by a transform, exact to the drawn geometry: polygons
// are taken without the thin skin Box2D keeps around them for contacts.
b2AABB ShapeBounds(const b2Shape& shape, const b2Transform& xf);
bool ShapeContains(const b2Shape& shape, const b2Transform& xf, const b2Vec2& point);
// Closest point of the shape to `point` (the point itself when inside) and its distance.
b2Vec2 ShapeClosestPoint(const b2Shape& shape, const b2Transform& xf, const b2Vec2& point, float& distance);

} // namespace engine
