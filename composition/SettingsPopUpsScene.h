#pragma once

namespace engine {
class Transform;
class World;
} // namespace engine

namespace vexium {

// Builds the menu's settings popup with its button on the home page, the user agreement (opened
// from the settings), the rate-us prompt and the version-update block, each on a canvas of its own
// above the pages; all start hidden.
void BuildSettingsPopUps(engine::World& world, engine::Transform& parent, engine::Transform& homePage);

} // namespace vexium
