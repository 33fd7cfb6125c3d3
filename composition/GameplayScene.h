#pragma once

#include "flow/GameAssets.h"

namespace engine {
class World;
}

namespace vexium {

// Builds the gameplay scene into the world's active scene: the run's manager. The scene is loaded
// once, after the services are installed, and stays loaded.
void BuildGameplayScene(engine::World& world, const GameAssets& assets);

} // namespace vexium
