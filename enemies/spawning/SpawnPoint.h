#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace vexium {

// Marks a place of a location where enemies, wave hearts and chests may appear; its object's
// position is the candidate position.
class SpawnPoint : public engine::Component {
public:
    // Whether the point lies inside the box around `col` (its edges included).
    bool IsUsable(const engine::Collider2D& col) const {
        const engine::Vector3 at = GetTransform().Position();
        return col.Bounds().Contains(engine::Vector2{at.x, at.y});
    }
};

} // namespace vexium
