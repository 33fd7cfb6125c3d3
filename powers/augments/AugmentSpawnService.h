#pragma once

#include "core/services/InstantService.h"
#include "data/augments/AugmentType.h"
#include "engine/core/Transform.h"
#include "powers/augments/AugmentSpawnContainerSo.h"
#include "powers/augments/IAugment.h"

#include <memory>
#include <utility>

namespace vexium {

// Creates run powers from the spawn table.
class AugmentSpawnService : public InstantService {
public:
    void InitializeService() override { initialized_ = true; }

    // A copy of the type's template under `spawnParent`, and its power; nullptr (creating nothing)
    // for a type without a template.
    IAugment* SpawnAugment(AugmentType augmentType, engine::Transform& spawnParent);
    bool ContainsAugment(AugmentType augmentType) const;

    // Scene set-up.
    void SetAugmentSpawnContainer(std::shared_ptr<const AugmentSpawnContainerSo> container) {
        augmentSpawnContainer_ = std::move(container);
    }

private:
    std::shared_ptr<const AugmentSpawnContainerSo> augmentSpawnContainer_ =
        std::make_shared<const AugmentSpawnContainerSo>();
    bool initialized_ = false;
};

} // namespace vexium
