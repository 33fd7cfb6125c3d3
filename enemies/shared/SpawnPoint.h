#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider2D;
}

namespace vexium {

// Marks a place of a location where enemies, wave hearts and chests may appear; its object's
// position is the candidate position.
class SpawnPoint : public engine::Component {
public:
    // Whether the point lies in the shape of `col` (its edge included), not merely in the box
    // around it: an area shaped round a corner of the walls keeps out the points in that corner.
    bool IsUsable(const engine::Collider2D& col) const;
};

} // namespace vexium
