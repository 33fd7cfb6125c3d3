#pragma once

#include "core/services/InstantService.h"
#include "engine/core/Object.h"
#include "flow/GameAssets.h"
#include "rewards/EnemyLootParts.h"

#include <vector>

namespace engine {
class GameObject;
class Resources;
class World;
} // namespace engine

namespace vexium {

class BigLuckyCase;

// Boot scene: the run rewards' services as children of the installer, appended to its list in
// their start-up order (each after the services it fetches; the droppable collector, already in the
// list, gets its config here).
void AddRunRewardServices(engine::World& world, engine::GameObject& installerRoot, const GameAssets& assets,
                          std::vector<engine::Ref<InstantService>>& services);

// Gameplay scene: the droppable spawn system, whose pools put the run's pickups under
// `spawnTransform` (the object whose children the run's clean-up switches off); the lucky cases it
// drops open `bigLuckyCase`.
void BuildRunRewards(engine::World& world, const GameAssets& assets, engine::GameObject& spawnTransform,
                     BigLuckyCase* bigLuckyCase = nullptr);

// What the enemy templates need for their loot parts (see EnemyLootParts).
EnemyLootAssets LoadEnemyLootAssets(const engine::Resources& resources, const GameAssets& assets);

} // namespace vexium
