/*
 * Tells whether a fatality can be spawned and creates it, both through one check, so a missing
 * table, entry or template gives nullptr and no object.
 */
#include "powers/model/FatalitiesSpawnService.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace vexium {

bool FatalitiesSpawnService::ContainsFatality(FatalityType fatalityType) const {
    // The order matters: the table pointer is tested before its use, and the key before
    // operator[], which throws for an absent one.
    return fatalitiesSpawnContainer_ != nullptr && fatalitiesSpawnContainer_->ContainsKey(fatalityType) &&
           (*fatalitiesSpawnContainer_)[fatalityType] != nullptr;
}

engine::GameObject* FatalitiesSpawnService::SpawnFatality(FatalityType fatalityType,
                                                          engine::Transform& spawnParent) {
    if (!ContainsFatality(fatalityType)) {
        return nullptr;
    }
    return &GetWorld().Instantiate((*fatalitiesSpawnContainer_)[fatalityType]->SpawnProvider(), &spawnParent);
}

} // namespace vexium
