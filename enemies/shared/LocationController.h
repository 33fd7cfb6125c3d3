#pragma once

#include "enemies/shared/LocationConfigSO.h"
#include "enemies/shared/SpawnPoint.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"

#include <memory>
#include <utility>
#include <vector>

namespace vexium {

// The root of a location (and of the Treasure Hunter arena): everything a run needs to know about
// the place. Its config, its spawn points and centre, the area in which enemies may appear, the
// camera's confining border and height, and the walls that enclose it.
class LocationController : public engine::Component {
public:
    // Prepares the location for a run: hands its spawn points and centre to its config, counts its
    // enemies and computes the box around its walls.
    void InitializeLocation();

    // The box around every wall; a location without walls (which its data file may not describe)
    // gives an empty box at the origin.
    engine::Bounds2D LocationBounds() const { return locationBounds_; }

    // Whether the point lies inside the walls: on the centre's side of every box and edge wall
    // (a point on a wall's line counts as inside it). Walls of other shapes are not tested.
    bool IsPointInsideLocationBounds(engine::Vector2 positionToCheck) const;
    // Whether point1 and point2 lie on the same side of the line through destinationPoint along
    // wallDir; a point on the line counts as lying on its positive side.
    static bool HasOneSideDirections(engine::Vector2 wallDir, engine::Vector2 point1, engine::Vector2 point2,
                                     engine::Vector2 destinationPoint);

    // Scene set-up, and what the run reads.
    std::shared_ptr<LocationConfigSO> locationConfig;
    engine::Ref<SpawnPoint> centerSpawnPoint;
    std::vector<engine::Ref<SpawnPoint>> spawnPoints;
    engine::Ref<engine::PolygonCollider2D> enemySpawnArea;
    engine::Ref<engine::PolygonCollider2D> cameraBorders;
    // The camera's orthographic size in this location.
    float cameraHeight = 6.0f;
    // The location's total enemy count, set by InitializeLocation.
    int totalEnemies = 0;

    void SetBoundsColliders(std::vector<engine::Ref<engine::Collider2D>> walls) {
        boundsColliders_ = std::move(walls);
    }
    const std::vector<engine::Ref<engine::Collider2D>>& BoundsColliders() const { return boundsColliders_; }

private:
    std::vector<engine::Ref<engine::Collider2D>> boundsColliders_;
    engine::Bounds2D WallBox() const;
    engine::Bounds2D locationBounds_;
};

} // namespace vexium
