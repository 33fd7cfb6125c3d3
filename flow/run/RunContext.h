#pragma once

#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace vexium {

class EnemySpawnSystem;
class GameplayStatsController;
class HeroController;
class HeroMovementZone;
class LocationController;
class ProjectilePoolSystem;
class Weapon;

// The objects of the run in progress, which the gameplay scene's composition makes once and hands,
// with the channels, to every template and service of the run: the enemies, the bosses, the pickups
// and the screens read the hero and the location here, never through the run's manager. Each entry
// reads as empty while its object is not there.
//
// The context sits below the parts that fill and read it, so it names their classes without
// including them: a layer reads only the entries whose headers it may include (the weapons cannot
// reach the spawner, for instance), and none of them calls anything through the context itself.
struct RunContext {
    // Set by the run's manager when a run starts, emptied when it is cleared.
    engine::Ref<HeroController> hero;
    // The hero's main-hand weapon, and its movement (on the hero's own object), which the weapons
    // slow and measure from.
    engine::Ref<Weapon> heroWeapon;
    engine::Ref<HeroMovementZone> heroMovement;
    engine::Ref<LocationController> location;

    // Set when the gameplay scene is built; they last as long as it.
    engine::Ref<EnemySpawnSystem> spawner;
    engine::Ref<ProjectilePoolSystem> pools;
    // The run's numbers.
    engine::Ref<GameplayStatsController> stats;
    // The parent of the run's spawned objects.
    engine::Ref<engine::GameObject> spawnParent;
};

} // namespace vexium
