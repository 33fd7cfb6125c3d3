#pragma once

#include "flow/GameAssets.h"

namespace engine {
class Transform;
class World;
} // namespace engine

namespace vexium {

// Builds the menu's reward popup under `parent`, hidden until a screen shows a list on it: a shade
// over the whole screen (it takes the taps meant for the pages below), a panel with the caption, the
// icons' centre and the collect button, on a canvas of its own above the menu's pages and bottom bar.
//
//   RewardPopUp (canvas, RewardPopUpController)
//   └── Wrapper (shade)
//       └── Panel
//           ├── RewardPopUpCaption
//           ├── RewardsCenter          the icons, one row of up to four per 250 units
//           └── CollectButton
void BuildRewardPopUp(engine::World& world, const GameAssets& assets, engine::Transform& parent);

} // namespace vexium
