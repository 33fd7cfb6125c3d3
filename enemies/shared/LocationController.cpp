/*
 * Prepares a location for a run and tells whether a point lies within its walls.
 * InitializeLocation has to run before the bounds box or the enemy count is read, and again once
 * walls or spawn points change, since only there are they taken over. The inside test needs no
 * such preparation: at each call it reads the walls and the centre afresh, takes the centre as a
 * point known to be inside, and asks of each wall whether the tested point is on the same side.
 */
#include "enemies/shared/LocationController.h"

#include "core/utilities/CustomUtilities.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"

#include <algorithm>

namespace vexium {

namespace {

// A box wall runs along its longer side, as the walls' scale and rotation place it.
engine::Vector2 BoxWallDirection(const engine::BoxCollider2D& box) {
    // Subtracting the mapped origin leaves pure directions, free of the box's position. A 4 by 1
    // box turned by 90 degrees gives a right of length 2 and an up of length 0.5, so the wall runs
    // vertically; equal sides give right.
    const engine::Vector2 size = box.Size();
    const engine::Vector2 origin = box.LocalToWorld({});
    const engine::Vector2 right = box.LocalToWorld({size.x * 0.5f, 0.0f}) - origin;
    const engine::Vector2 up = box.LocalToWorld({0.0f, size.y * 0.5f}) - origin;
    return right.SqrMagnitude() < up.SqrMagnitude() ? up : right;
}

// The wall's line is laid through the box's point closest to the tested one, not through its
// middle, so the wall's thickness counts.
bool IsInsideBoxWall(const engine::BoxCollider2D& box, engine::Vector2 center, engine::Vector2 point) {
    return LocationController::HasOneSideDirections(BoxWallDirection(box), center, point,
                                                    box.ClosestPoint(point));
}

// Every segment of an edge wall, as the wall's position, rotation, scale and offset place it.
bool IsInsideEdgeWall(const engine::EdgeCollider2D& edge, engine::Vector2 center, engine::Vector2 point) {
    const std::vector<engine::Vector2>& points = edge.Points();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const engine::Vector2 from = edge.LocalToWorld(points[i]);
        const engine::Vector2 to = edge.LocalToWorld(points[i + 1]);
        // Each segment counts as an endless line, so a point is inside only where it is on the
        // centre's side of all of them.
        if (!LocationController::HasOneSideDirections(to - from, center, point, from)) {
            return false;
        }
    }
    return true;
}

} // namespace

void LocationController::InitializeLocation() {
    if (locationConfig != nullptr) {
        locationConfig->spawnPoints = spawnPoints;
        locationConfig->centerSpawnPoint = centerSpawnPoint;
        totalEnemies = locationConfig->GetTotalEnemiesCount();
    } else {
        totalEnemies = 0;
    }
    locationBounds_ = WallBox();
}

engine::Bounds2D LocationController::WallBox() const {
    bool any = false;
    engine::Bounds2D box;
    for (const engine::Ref<engine::Collider2D>& wall : boundsColliders_) {
        const engine::Collider2D* const collider = wall.Get();
        if (collider == nullptr) {
            continue;
        }
        if (!any) {
            // The first living wall starts the box; growing the default box instead would always
            // pull the origin into it.
            box = collider->Bounds();
            any = true;
        } else {
            box.Encapsulate(collider->Bounds());
        }
    }
    return box;
}

bool LocationController::IsPointInsideLocationBounds(engine::Vector2 positionToCheck) const {
    const SpawnPoint* const center = centerSpawnPoint.Get();
    const engine::Vector3 centerPosition =
        center != nullptr ? center->GetTransform().Position() : engine::Vector3{};
    // Without a centre object the origin stands in for the point inside.
    const engine::Vector2 centre{centerPosition.x, centerPosition.y};
    for (const engine::Ref<engine::Collider2D>& wall : boundsColliders_) {
        const engine::Collider2D* const collider = wall.Get();
        // A destroyed wall gives nullptr, which fails both casts, so it is skipped like a wall of
        // another shape.
        if (const auto* const edge = dynamic_cast<const engine::EdgeCollider2D*>(collider)) {
            if (!IsInsideEdgeWall(*edge, centre, positionToCheck)) {
                return false;
            }
        } else if (const auto* const box = dynamic_cast<const engine::BoxCollider2D*>(collider)) {
            if (!IsInsideBoxWall(*box, centre, positionToCheck)) {
                return false;
            }
        }
    }
    return true;
}

bool LocationController::HasOneSideDirections(engine::Vector2 wallDir, engine::Vector2 point1,
                                              engine::Vector2 point2, engine::Vector2 destinationPoint) {
    const auto side = [](float cross) { return cross >= 0.0f ? 1 : -1; };
    // For a wall along (0, 1) through (5, 0), the points (0, 0) and (7, 0) give differences of (5,
    // 0) and (-2, 0). Their cross products have opposite signs, so the two are on different sides.
    const float c1 = CustomUtilities::Vector2CrossProduct(wallDir, destinationPoint - point1);
    const float c2 = CustomUtilities::Vector2CrossProduct(wallDir, destinationPoint - point2);
    return side(c1) == side(c2);
}

} // namespace vexium
