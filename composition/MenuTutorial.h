#pragma once

#include "flow/GameAssets.h"

namespace engine {
class Transform;
class World;
} // namespace engine

namespace vexium {

// Builds the menu's tutorial stage set, hidden, and its binding to the menu scene, both under
// `parent`, which must stay active: the binding shows the set whenever the menu is the active scene.
void BuildMenuTutorial(engine::World& world, const GameAssets& assets, engine::Transform& parent);

} // namespace vexium
