#pragma once

#include "flow/GameAssets.h"

namespace engine {
class Transform;
class World;
} // namespace engine

namespace vexium {

// Builds the augment-unlock popup under `parent`, hidden until the weaponry page unlocks augments:
// a shade over the whole screen that a tap anywhere closes, a panel with its caption and the
// cards' centre, on a canvas of its own above the menu's pages and below the not-enough prompts.
//
//   UnlockAugmentPopUp (canvas, UnlockAugment)
//   └── UnlockAugmentContainer (shade, tap to continue)
//       └── Panel
//           ├── UnlockAugmentCaption
//           ├── UnlockAugmentCenter      the cards, rows of three
//           └── TapToContinueText
void BuildUnlockAugmentPopUp(engine::World& world, const GameAssets& assets, engine::Transform& parent);

} // namespace vexium
