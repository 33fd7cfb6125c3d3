#pragma once

#include "flow/GameAssets.h"

namespace engine {
class Transform;
class World;
} // namespace engine

namespace vexium {

class LocationNarrative;

// Builds the home page's location panel (the chapter the next run plays, a press opens the picker),
// the location picker with its carousel of chapter islands, and the chapters' story panels, each
// on a canvas of its own above the pages; the picker and the stories start hidden. Returns the
// stories, which the menu's popup sequence also opens after a won run.
LocationNarrative& BuildLocationPicker(engine::World& world, const GameAssets& assets,
                                       engine::Transform& parent, engine::Transform& homePage);

} // namespace vexium
