#pragma once

#include "core/services/InstantService.h"
#include "enemies/spawning/EnemySpawnScene.h"
#include "engine/core/Object.h"
#include "flow/GameAssets.h"
#include "rewards/EnemyLootParts.h"

#include <functional>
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

// The run's session services the rewards know of, as the installer registered them, in the order
// the run's session opens and closes them: the run loot ledger, the lucky train's schedule, the
// droppable collector.
std::vector<engine::Ref<engine::Component>> RunSessionServices();

// The win's sweep for the run's manager: every droppable still lying in the location flies to the
// hero, through the installed collector (nothing without one).
std::function<void()> SweepRunDroppables();

// What the run's rewards hang on the enemies: every template's loot parts, and the hearts a wave
// drops through the installed loot service (none without it).
EnemyLootHooks EnemyLootOfTheRun(const engine::Resources& resources, const GameAssets& assets);

} // namespace vexium
