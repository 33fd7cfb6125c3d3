#pragma once

#include "core/utilities/EnumExtensions.h"

namespace vexium {

// The cards of the older card shop.
enum class PowerUpCardType {
    AdrenalineShot = 0,
    Barefoot = 1,
    BatSensor = 2,
    Boomerang = 3,
    Cannon = 4,
    Claws = 5,
    CoreChip = 6,
    Exoskeleton = 7,
    IronLungs = 8,
    MockingHat = 9,
    MutantTail = 10,
    NerfGun = 11,
    RedCape = 12,
    RoboHand = 13,
    TitanVest = 14,
    Transfuser = 15,
    Trumpet = 16,
    Turtleneck = 17,
    Vitamins = 18,
    WolfClaw = 19,
};

} // namespace vexium
