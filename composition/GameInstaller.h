#pragma once

#include <memory>

namespace engine {
class World;
}

namespace vexium {

struct GameAssets;

// Registers the game's three scenes with the world and loads the boot scene, whose start-up
// component takes the game from there on the first frame. Answers the config assets the scenes
// share (the channels every holder talks over).
std::shared_ptr<const GameAssets> InstallGame(engine::World& world);

} // namespace vexium
