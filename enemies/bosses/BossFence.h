#pragma once

#include "core/collections/GenericDictionary.h"
#include "enemies/bosses/FencePart.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

#include <memory>
#include <vector>

namespace engine {
class Transform;
}

namespace vexium {

class BossFenceFactory;
class FenceWall;

// A standing boss fence: the segments taken for it, each under its part's holder.
class BossFence : public engine::Component {
public:
    using FencePartsParents = GenericDictionary<FencePart, engine::Ref<engine::GameObject>>;

    //   BossFence
    //     Bottom, Top, Left, Right, Corners   the holders of each part's segments
    static engine::Prefab Template();

    void SetFencePartsParents(FencePartsParents parents) { fencePartsParents_ = std::move(parents); }
    void SetupFence(std::weak_ptr<BossFenceFactory> fenceFactory) { fenceFactory_ = std::move(fenceFactory); }

    // Hangs the segment under its part's holder; a part without a holder is a fault of the template
    // and the segment stays where it is, still the fence's.
    void AddFencePart(FencePart fencePart, FenceWall& fenceWall);
    // Switches every segment's box on.
    void ActivateWallsObstacles();
    // Switches every segment's box off and hands it back to the factory's pool.
    void ClearFence();

    const std::vector<engine::Ref<FenceWall>>& FenceWalls() const { return fenceWalls_; }

private:
    FencePartsParents fencePartsParents_;
    std::vector<engine::Ref<FenceWall>> fenceWalls_;
    std::weak_ptr<BossFenceFactory> fenceFactory_;
};

} // namespace vexium
