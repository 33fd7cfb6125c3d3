#pragma once

#include "engine/camera/WorldRect.h"
#include "engine/math/Vector.h"

#include <vector>

namespace engine {

// A border the camera's view must stay inside, given as a polygon in world units (either
// winding; a repeated closing point is dropped). For a convex polygon the whole view rectangle is
// kept inside the polygon itself; for a concave one, inside its bounding box. On an axis where the
// view is larger than the border's bounding box, the view is centred on the box.
class CameraConfiner {
public:
    CameraConfiner() = default;
    explicit CameraConfiner(std::vector<Vector2> points) { SetPoints(std::move(points)); }

    void SetPoints(std::vector<Vector2> points);
    const std::vector<Vector2>& Points() const { return points_; }
    // Fewer than three points confine nothing.
    bool Active() const { return points_.size() >= 3; }
    bool IsConvex() const { return convex_; }
    WorldRect Bounds() const { return bounds_; }

    // The camera centre nearest to `desired` whose view (of these half extents) lies inside.
    Vector2 Confine(Vector2 desired, Vector2 halfExtents) const;

private:
    Vector2 ConfineToBounds(Vector2 desired, Vector2 halfExtents) const;

    std::vector<Vector2> points_; // counter-clockwise
    WorldRect bounds_;
    bool convex_ = false;
};

} // namespace engine
