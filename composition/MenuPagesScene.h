#pragma once

#include "flow/GameAssets.h"

namespace engine {
class GameObject;
class RectTransform;
class World;
} // namespace engine

namespace vexium {

// Builds the menu's screen under its root interface: the header with the player's counters across
// the top, the five pages (store, weaponry, home, evolve, trials) between it and the bottom bar, and
// the bar's five buttons with their locks and red dots, driven by the navigation. Returns the bar.
engine::RectTransform& BuildMenuPages(engine::World& world, const GameAssets& assets,
                                      engine::GameObject& mainMenuUI);

} // namespace vexium
