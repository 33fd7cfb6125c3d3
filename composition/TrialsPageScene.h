#pragma once

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace vexium {

class GameStartTransnition;
class Trials;

// Fills the trials page under the menu's root interface: the Treasure Hunter card with the level
// the next run is played at, and its start button with the energy it costs.
Trials& BuildTrialsPage(engine::World& world, engine::GameObject& mainMenuUI,
                        GameStartTransnition& transition);

} // namespace vexium
