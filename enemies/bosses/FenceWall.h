#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

namespace vexium {

// One segment of a boss fence: a picture and, on a child object, a solid box that stops the hero,
// the enemies and the Bazooka's dash (tagged and layered as an obstacle). The box is switched by
// switching its object.
class FenceWall : public engine::Component {
public:
    // The tag the wall's box carries.
    static constexpr const char* Tag = "Obstacle";

    //   FenceWall   the picture
    //     Collider  the box, off
    static engine::Prefab Template();

    void SetParts(engine::SpriteRenderer& wallRenderer, engine::BoxCollider2D& wallCollider) {
        wallRenderer_ = wallRenderer;
        wallCollider_ = wallCollider;
    }

    // Puts the segment at the point with its picture, its drawing and box size and its sorting.
    void SetupWall(const std::string& wallSprite, engine::Vector2 wallPosition, engine::Vector2 wallSize,
                   int renderOrder);
    void ChangeWallObstacleState(bool isActive);

    bool ObstacleActive() const;
    engine::Vector2 WallSize() const;
    const engine::SpriteRenderer* WallRenderer() const { return wallRenderer_.Get(); }

private:
    engine::Ref<engine::SpriteRenderer> wallRenderer_;
    engine::Ref<engine::BoxCollider2D> wallCollider_;
};

} // namespace vexium
