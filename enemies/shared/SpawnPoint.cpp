/*
 * Tests a spawn point against a collider's shape by its x and y alone; z plays no part.
 */
#include "enemies/shared/SpawnPoint.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace vexium {

bool SpawnPoint::IsUsable(const engine::Collider2D& col) const {
    const engine::Vector3 position = GetTransform().Position();
    return col.OverlapPoint({position.x, position.y});
}

} // namespace vexium
