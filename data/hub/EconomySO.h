#pragma once

namespace vexium {

// Evolve price factors: evolving a weapon or an augment from level L costs factor x (L + 1) coins.
struct EconomySO {
    int weaponEvolveCoinsPriceMultiplier = 0;
    int augmentEvolveCoinsPriceMultiplier = 0;
};

} // namespace vexium
