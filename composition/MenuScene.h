#pragma once

#include "flow/GameAssets.h"

namespace engine {
class World;
}

namespace vexium {

// Builds the menu scene into the world's active scene: the menu's manager with its root interface
// and its popup sequencer. The scene is loaded once, after the services are installed, and stays
// loaded.
void BuildMenuScene(engine::World& world, const GameAssets& assets);

} // namespace vexium
