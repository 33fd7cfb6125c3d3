#pragma once

#include "flow/GameAssets.h"

namespace engine {
class Transform;
class World;
} // namespace engine

namespace vexium {

class PiggyBank;
class SpecialOffer;

struct OfferPopUps {
    PiggyBank* piggyBank = nullptr;
    SpecialOffer* specialOffer = nullptr;
};

// Builds the piggy bank and special offer popups under `parent`, each hidden until a screen shows
// it, on one canvas above the menu's pages and bar and below the reward popup (the piggy bank's
// gems are paid out on it).
//
//   OfferPopUps (canvas)
//   ├── PiggyBankPopUp (shade, PiggyBank)
//   │   └── Panel: title, level, value label, bar with amount and threshold, countdown, take, close
//   └── SpecialOfferPopUp (shade, SpecialOffer)
//       └── Panel: title, value label, countdown, take, close
OfferPopUps BuildOfferPopUps(engine::World& world, engine::Transform& parent);

} // namespace vexium
