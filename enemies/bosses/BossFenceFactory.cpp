/*
 * Instantiates each boss fence afresh from the config's template, while wall segments come from a
 * pool and go back to it for reuse. A fence is made first and then given walls; on removal its
 * walls must be released with ReturnFenceWall before DisposeFence destroys the fence object.
 * Without a config, or with an invalid template, nothing is instantiated and the caller gets
 * nullptr.
 */
#include "enemies/bosses/BossFenceFactory.h"

#include "enemies/bosses/BossFence.h"
#include "enemies/bosses/FenceWall.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"

#include <utility>
#include <vector>

namespace vexium {

namespace {

template <class T> T* Made(engine::World& world, const engine::Prefab& prefab, engine::Transform* parent) {
    if (!prefab.IsValid()) {
        return nullptr;
    }
    engine::GameObject& made = world.Instantiate(prefab, parent);
    T* const part = made.GetComponent<T>();
    // An instance without the wanted component is destroyed at once, since the caller gets only
    // nullptr and could never remove it.
    if (part == nullptr) {
        world.Destroy(made);
    }
    return part;
}

} // namespace

// The pool's actions capture this factory and run long after the constructor, so the factory has
// to stay at one address while the pool is in use.
BossFenceFactory::BossFenceFactory(std::shared_ptr<const BossFenceConfigSo> bossFenceConfig,
                                   engine::World& world)
    : bossFenceConfig_(std::move(bossFenceConfig)), world_(world),
      fenceWallPool_(engine::ObjectPool<FenceWall>::Actions{
          [this]() -> FenceWall* {
              return bossFenceConfig_ ? Made<FenceWall>(world_, bossFenceConfig_->fenceWallTemplate, nullptr)
                                      : nullptr;
          },
          [](FenceWall& wall) { wall.GetGameObject().SetActive(true); },
          [](FenceWall& wall) { wall.GetGameObject().SetActive(false); },
          [this](FenceWall& wall) { world_.Destroy(wall.GetGameObject()); }}) {}

BossFence* BossFenceFactory::ConstructFence(engine::Transform* parent, engine::Vector2 spawnPosition) {
    if (!bossFenceConfig_) {
        return nullptr;
    }
    BossFence* const fence = Made<BossFence>(world_, bossFenceConfig_->bossFenceTemplate, parent);
    if (fence != nullptr) {
        fence->GetTransform().SetPosition({spawnPosition.x, spawnPosition.y, 0.0f});
        fence->GetGameObject().SetActive(true);
    }
    return fence;
}

FenceWall* BossFenceFactory::ConstructFenceWall(const std::string& wallSprite, engine::Vector2 wallPosition,
                                                engine::Vector2 wallSize, int renderOrder) {
    FenceWall* const wall = fenceWallPool_.Get();
    if (wall != nullptr) {
        // A reused wall still carries its last look and place, so all four values are set on every
        // hand-out.
        wall->SetupWall(wallSprite, wallPosition, wallSize, renderOrder);
    }
    return wall;
}

void BossFenceFactory::ReturnFenceWall(FenceWall& wallToReturn) {
    fenceWallPool_.Release(wallToReturn);
}

// Released walls were deactivated by the pool's action, so the search takes in inactive children
// too. A wall left under the fence would be destroyed while the pool still counted it as idle.
void BossFenceFactory::DisposeFence(BossFence& bossFence) {
    for (FenceWall* const wall : bossFence.GetGameObject().GetComponentsInChildren<FenceWall>(true)) {
        wall->GetTransform().SetParent(nullptr, true);
    }
    world_.Destroy(bossFence.GetGameObject());
}

void BossFenceFactory::ClearFactory() {
    fenceWallPool_.Clear();
}

} // namespace vexium
