#pragma once

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace vexium {

class InitializeManager;

// Fills the start-up's narrative canvas: the four slides, the advance button, the skip control and
// the story's music, with the Narrative that runs them and hands back to `initializeManager`.
void BuildNarrativeCanvas(engine::World& world, engine::GameObject& canvas,
                          InitializeManager& initializeManager);

} // namespace vexium
