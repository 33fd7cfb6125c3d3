#pragma once

#include "enemies/bosses/BossFenceConfigSo.h"
#include "engine/core/ObjectPool.h"
#include "engine/math/Vector.h"

#include <memory>
#include <string>

namespace engine {
class Transform;
class World;
} // namespace engine

namespace vexium {

class BossFence;
class FenceWall;

// Makes boss fences and hands out their segments from one pool of walls.
class BossFenceFactory {
public:
    BossFenceFactory(std::shared_ptr<const BossFenceConfigSo> bossFenceConfig, engine::World& world);
    BossFenceFactory(const BossFenceFactory&) = delete;
    BossFenceFactory& operator=(const BossFenceFactory&) = delete;

    // A new fence under the parent at the point; nullptr when the template makes none.
    BossFence* ConstructFence(engine::Transform* parent, engine::Vector2 spawnPosition);
    // A wall from the pool, set up; nullptr when the template makes none.
    FenceWall* ConstructFenceWall(const std::string& wallSprite, engine::Vector2 wallPosition,
                                  engine::Vector2 wallSize, int renderOrder);
    void ReturnFenceWall(FenceWall& wallToReturn);
    // The fence goes. Its walls, already back in the pool, are taken out of it first, so they are
    // not destroyed with it.
    void DisposeFence(BossFence& bossFence);
    // Destroys every idle wall.
    void ClearFactory();

    std::size_t WallsMade() const { return fenceWallPool_.CountAll(); }
    std::size_t WallsIdle() const { return fenceWallPool_.CountInactive(); }

private:
    std::shared_ptr<const BossFenceConfigSo> bossFenceConfig_;
    engine::World& world_;
    engine::ObjectPool<FenceWall> fenceWallPool_;
};

} // namespace vexium
