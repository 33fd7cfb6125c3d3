#pragma once

namespace engine {
class World;
}

namespace vexium {

// Registers the game's three scenes with the world and loads the boot scene, whose start-up
// component takes the game from there on the first frame.
void InstallGame(engine::World& world);

} // namespace vexium
