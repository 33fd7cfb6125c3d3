#pragma once

namespace engine {
class Transform;
class World;
} // namespace engine

namespace vexium {

class NavigationController;

// Builds the menu's three not-enough prompts on a canvas of their own, above the pages and below
// the reward popup (which the energy ad's reward opens over the energy popup): the energy popup,
// the resource prompt that leads to the store, and the short purchase toast. All start hidden.
// Hands the energy ad's answer over to the ads.
void BuildNotEnoughPrompts(engine::World& world, engine::Transform& parent, NavigationController& navigation);

} // namespace vexium
