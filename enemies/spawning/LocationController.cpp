/*
 * Readies a location for play by copying its spawn points into the config, taking the enemy total
 * from it and merging the wall boxes into one.
 */
#include "enemies/spawning/LocationController.h"

#include <algorithm>

namespace vexium {

void LocationController::InitializeLocation() {
    if (locationConfig != nullptr) {
        locationConfig->spawnPoints = spawnPoints;
        locationConfig->centerSpawnPoint = centerSpawnPoint;
        totalEnemies = locationConfig->GetTotalEnemiesCount();
    } else {
        totalEnemies = 0;
    }

    // Set once a live collider has supplied the first box, so the starting values of min and max
    // never enter the result. Walls spanning x 2..4 and 7..9 give 2..9.
    bool any = false;
    engine::Vector2 min;
    engine::Vector2 max;
    for (const engine::Ref<engine::Collider2D>& wall : boundsColliders_) {
        const engine::Collider2D* const collider = wall.Get();
        if (collider == nullptr) {
            continue;
        }
        const engine::Bounds2D box = collider->Bounds();
        if (!any) {
            min = box.Min();
            max = box.Max();
            any = true;
            continue;
        }
        min = {std::min(min.x, box.Min().x), std::min(min.y, box.Min().y)};
        max = {std::max(max.x, box.Max().x), std::max(max.y, box.Max().y)};
    }
    locationBounds_ = any ? engine::Bounds2D::FromMinMax(min, max) : engine::Bounds2D{};
}

} // namespace vexium
