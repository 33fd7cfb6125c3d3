/*
 * Turns an augment type into a live power: it looks up the type's template, instantiates it under
 * the given parent and returns the power named by the copy's AugmentSpawnProvider.
 */
#include "powers/augments/AugmentSpawnService.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "powers/augments/AugmentSpawnProvider.h"

namespace vexium {

bool AugmentSpawnService::ContainsAugment(AugmentType augmentType) const {
    return augmentSpawnContainer_ != nullptr && augmentSpawnContainer_->ContainsKey(augmentType);
}

IAugment* AugmentSpawnService::SpawnAugment(AugmentType augmentType, engine::Transform& spawnParent) {
    if (!ContainsAugment(augmentType)) {
        return nullptr;
    }
    const std::shared_ptr<const AugmentSpawnTemplateSo>& entry = (*augmentSpawnContainer_)[augmentType];
    // A key can be present with an empty template pointer, which is refused here before anything
    // is instantiated.
    if (entry == nullptr) {
        return nullptr;
    }
    engine::GameObject& copy = GetWorld().Instantiate(entry->SpawnProvider(), &spawnParent);
    const AugmentSpawnProvider* const provider = copy.GetComponent<AugmentSpawnProvider>();
    return provider != nullptr ? provider->AttachedAugment() : nullptr;
}

} // namespace vexium
