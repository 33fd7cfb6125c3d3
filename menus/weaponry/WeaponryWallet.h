#pragma once

#include "data/hub/EconomySO.h"

namespace vexium {

// The player's coins and the economy's price factors, as the weaponry's screens read them; 0 coins
// and no factors without the hub.
struct WeaponryWallet {
    static int Coins();
    static const EconomySO* Economy();
};

} // namespace vexium
