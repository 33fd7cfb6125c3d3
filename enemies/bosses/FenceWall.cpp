/*
 * Builds and sets up one fence segment, whose picture sits on the root and whose solid box sits on
 * a child object. SetupWall places and sizes both and leaves the box off, so
 * ChangeWallObstacleState(true) has to come after it for the wall to block.
 */
#include "enemies/bosses/FenceWall.h"

#include "core/physics/GamePhysicsLayers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace vexium {

engine::Prefab FenceWall::Template() {
    return engine::Prefab("FenceWall", [](engine::GameObject& root) {
        engine::SpriteRenderer& picture = root.AddComponent<engine::SpriteRenderer>();
        engine::GameObject& collider = root.GetWorld().CreateGameObject("Collider", &root.GetTransform());
        collider.SetTag(Tag);
        // Dicker's search for a free place queries this layer, so a raised wall keeps it at a
        // distance.
        collider.SetLayer(GamePhysicsLayers::Obstacle);
        engine::BoxCollider2D& box =
            collider.AddComponent<engine::BoxCollider2D>(engine::Vector2{1.0f, 1.0f});
        collider.SetActive(false);
        root.AddComponent<FenceWall>().SetParts(picture, box);
    });
}

void FenceWall::SetupWall(const std::string& wallSprite, engine::Vector2 wallPosition,
                          engine::Vector2 wallSize, int renderOrder) {
    GetTransform().SetPosition({wallPosition.x, wallPosition.y, 0.0f});
    // A leftover scale would multiply the size given to the picture and the box.
    GetTransform().SetLocalScale(engine::Vector3::One());
    if (engine::SpriteRenderer* const picture = wallRenderer_.Get()) {
        picture->SetSprite(wallSprite);
        picture->SetSize(wallSize);
        picture->SetSortingOrder(renderOrder);
    }
    if (engine::BoxCollider2D* const box = wallCollider_.Get()) {
        box->SetSize(wallSize);
    }
    ChangeWallObstacleState(false);
}

void FenceWall::ChangeWallObstacleState(bool isActive) {
    if (engine::BoxCollider2D* const box = wallCollider_.Get()) {
        box->GetGameObject().SetActive(isActive);
    }
}

bool FenceWall::ObstacleActive() const {
    const engine::BoxCollider2D* const box = wallCollider_.Get();
    // This reads the child's own switch, the one ChangeWallObstacleState sets; a missing box
    // counts as off.
    return box != nullptr && box->GetGameObject().ActiveSelf();
}

engine::Vector2 FenceWall::WallSize() const {
    const engine::BoxCollider2D* const box = wallCollider_.Get();
    return box != nullptr ? box->Size() : engine::Vector2{};
}

} // namespace vexium
