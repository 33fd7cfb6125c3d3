#pragma once

#include "core/services/InstantService.h"
#include "enemies/EnemyPrefabFactory.h"
#include "enemies/spawning/EnemySpawnSystem.h"
#include "engine/core/Object.h"
#include "flow/GameAssets.h"
#include "flow/run/RunContext.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
class World;
} // namespace engine

namespace vexium {

// Boot scene: the spawn distribution, the two boss fence services and the spawn service, appended
// to the installer's list in their start-up order (each fetches those before it).
void AddEnemySpawnServices(engine::World& world, engine::GameObject& installerRoot,
                           std::vector<engine::Ref<InstantService>>& services,
                           const std::shared_ptr<const RunContext>& run);

// What the run's rewards hang on the enemies, which sit below them: every enemy template's loot
// parts, and the hearts a wave drops once its last enemy is out. Either may be missing.
struct EnemyLootHooks {
    EnemyPrefabFactory::PartsHook lootParts;
    EnemySpawnSystem::HeartDrop dropHeart;
};

// Gameplay scene: gives the wave spawner its channels, its tuning, the hearts of `loot`, and every
// template its pools make (each enemy kind from its data file with the loot parts of `loot`, the
// spawn mark, the two puddles), all made under `spawnTransform`. The enemy kinds' files are read
// here, once per scene.
void SetUpEnemySpawnSystem(EnemySpawnSystem& spawner, engine::World& world, const GameAssets& assets,
                           engine::Transform& spawnTransform, EnemyLootHooks loot);

} // namespace vexium
