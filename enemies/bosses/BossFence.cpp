/*
 * Builds the fence object with one holder per part, collects the wall segments hung on it, and
 * switches their boxes on and off together. ClearFence ends a fence by giving its segments back to
 * the factory, which is held weakly.
 */
#include "enemies/bosses/BossFence.h"

#include "enemies/bosses/BossFenceFactory.h"
#include "enemies/bosses/FenceWall.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace vexium {

engine::Prefab BossFence::Template() {
    return engine::Prefab("BossFence", [](engine::GameObject& root) {
        FencePartsParents parents;
        // Holders come from the enum's name table, so a part added there gets its holder without a
        // change here.
        for (const EnumNameEntry<FencePart>& part : EnumNames<FencePart>::entries) {
            engine::GameObject& holder =
                root.GetWorld().CreateGameObject(std::string(part.name), &root.GetTransform());
            parents.Set(part.value, engine::Ref<engine::GameObject>(&holder));
        }
        root.AddComponent<BossFence>().SetFencePartsParents(std::move(parents));
    });
}

void BossFence::AddFencePart(FencePart fencePart, FenceWall& fenceWall) {
    const engine::Ref<engine::GameObject>* const parent = fencePartsParents_.Find(fencePart);
    if (parent != nullptr && parent->Get() != nullptr) {
        fenceWall.GetTransform().SetParent(&parent->Get()->GetTransform(), true);
    } else {
        engine::Log::Error("The boss fence has no holder for its part " + EnumExtensions::NameOf(fencePart) +
                           ".");
    }
    // Listed even when no holder was found, so that ClearFence still returns the segment.
    fenceWalls_.emplace_back(&fenceWall);
}

void BossFence::ActivateWallsObstacles() {
    for (const engine::Ref<FenceWall>& wall : fenceWalls_) {
        if (FenceWall* const live = wall.Get()) {
            live->ChangeWallObstacleState(true);
        }
    }
}

void BossFence::ClearFence() {
    // If the factory is already gone, the boxes are still switched off but no segment is returned.
    const std::shared_ptr<BossFenceFactory> factory = fenceFactory_.lock();
    for (const engine::Ref<FenceWall>& wall : fenceWalls_) {
        if (FenceWall* const live = wall.Get()) {
            live->ChangeWallObstacleState(false);
            if (factory) {
                factory->ReturnFenceWall(*live);
            }
        }
    }
    // Forgetting the segments keeps a second call from returning them twice.
    fenceWalls_.clear();
}

} // namespace vexium
