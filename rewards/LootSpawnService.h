#pragma once

#include "core/services/InstantService.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace vexium {

class DroppableSpawnSystem;

// The one door through which any code places pickups: every operation goes on unchanged to the
// run's droppable spawn system, which connects itself when it starts. Before that nothing is
// placed.
class LootSpawnService : public InstantService {
public:
    void InitializeService() override {}

    void ConnectDroppableSpawnSystem(DroppableSpawnSystem& droppableSpawnSystem);
    // The connected spawn system, or nullptr; the random loot calls it directly.
    DroppableSpawnSystem* ConnectedSystem() const;

    void SpawnXp(engine::Vector2 position, int amount, bool hasJump);
    void SpawnCoin(engine::Vector2 position, int amount);
    void SpawnVexium(engine::Vector2 position, int amount);
    void SpawnShards(engine::Vector2 position, int amount);
    void SpawnLuckyTrainCase(engine::Vector2 position, int augmentsToGet);
    void SpawnMagnet(engine::Vector2 position);
    void SpawnHealth(engine::Vector2 position, int healAmount);

private:
    engine::Ref<DroppableSpawnSystem> droppableSpawnSystem_;
};

} // namespace vexium
