/*
 * Passes each spawn request on to the connected spawn system, which is looked up again through the
 * stored reference on every call. A request made while that lookup gives nothing is dropped, not
 * queued, so a caller that needs its pickup must come after ConnectDroppableSpawnSystem.
 */
#include "rewards/LootSpawnService.h"

#include "rewards/DroppableSpawnSystem.h"

namespace vexium {

void LootSpawnService::ConnectDroppableSpawnSystem(DroppableSpawnSystem& droppableSpawnSystem) {
    // A later connection replaces the earlier one, so requests go to the last system connected.
    droppableSpawnSystem_ = droppableSpawnSystem;
}

// Gives nullptr in the same state in which the spawn methods do nothing, so callers must test the
// result.
DroppableSpawnSystem* LootSpawnService::ConnectedSystem() const {
    return droppableSpawnSystem_.Get();
}

// The only spawn call here that lets the caller choose whether the pickup hops.
void LootSpawnService::SpawnXp(engine::Vector2 position, int amount, bool hasJump) {
    if (DroppableSpawnSystem* const system = droppableSpawnSystem_.Get()) {
        system->SpawnXp(position, amount, hasJump);
    }
}

void LootSpawnService::SpawnCoin(engine::Vector2 position, int amount) {
    if (DroppableSpawnSystem* const system = droppableSpawnSystem_.Get()) {
        system->SpawnCoin(position, amount);
    }
}

void LootSpawnService::SpawnVexium(engine::Vector2 position, int amount) {
    if (DroppableSpawnSystem* const system = droppableSpawnSystem_.Get()) {
        system->SpawnVexium(position, amount);
    }
}

void LootSpawnService::SpawnShards(engine::Vector2 position, int amount) {
    if (DroppableSpawnSystem* const system = droppableSpawnSystem_.Get()) {
        system->SpawnShards(position, amount);
    }
}

void LootSpawnService::SpawnLuckyTrainCase(engine::Vector2 position, int augmentsToGet) {
    if (DroppableSpawnSystem* const system = droppableSpawnSystem_.Get()) {
        system->SpawnLuckyTrainCase(position, augmentsToGet);
    }
}

void LootSpawnService::SpawnMagnet(engine::Vector2 position) {
    if (DroppableSpawnSystem* const system = droppableSpawnSystem_.Get()) {
        system->SpawnMagnet(position);
    }
}

void LootSpawnService::SpawnHealth(engine::Vector2 position, int healAmount) {
    if (DroppableSpawnSystem* const system = droppableSpawnSystem_.Get()) {
        system->SpawnHealth(position, healAmount);
    }
}

} // namespace vexium
