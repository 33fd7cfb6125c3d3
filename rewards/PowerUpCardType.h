/*
 * Fixes a number for each card and lists the text name that belongs to it. The two halves are tied
 * together by hand: the compiler does not report a card that has a number but no name row.
 */
#pragma once

#include "core/utilities/EnumExtensions.h"

namespace vexium {

// The cards of the older card shop.
enum class PowerUpCardType {
    // The numbers are written out, so moving a line does not change a card's value, while
    // renumbering would change the meaning of any number already stored.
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

// A new card needs a row here as well as an enumerator; code that walks the entries would skip a
// card without one.
template <> struct EnumNames<PowerUpCardType> {
    static constexpr EnumNameEntry<PowerUpCardType> entries[] = {
        {PowerUpCardType::AdrenalineShot, "AdrenalineShot"},
        {PowerUpCardType::Barefoot, "Barefoot"},
        {PowerUpCardType::BatSensor, "BatSensor"},
        {PowerUpCardType::Boomerang, "Boomerang"},
        {PowerUpCardType::Cannon, "Cannon"},
        {PowerUpCardType::Claws, "Claws"},
        {PowerUpCardType::CoreChip, "CoreChip"},
        {PowerUpCardType::Exoskeleton, "Exoskeleton"},
        {PowerUpCardType::IronLungs, "IronLungs"},
        {PowerUpCardType::MockingHat, "MockingHat"},
        {PowerUpCardType::MutantTail, "MutantTail"},
        {PowerUpCardType::NerfGun, "NerfGun"},
        {PowerUpCardType::RedCape, "RedCape"},
        {PowerUpCardType::RoboHand, "RoboHand"},
        {PowerUpCardType::TitanVest, "TitanVest"},
        {PowerUpCardType::Transfuser, "Transfuser"},
        {PowerUpCardType::Trumpet, "Trumpet"},
        {PowerUpCardType::Turtleneck, "Turtleneck"},
        {PowerUpCardType::Vitamins, "Vitamins"},
        {PowerUpCardType::WolfClaw, "WolfClaw"},
    };
};

} // namespace vexium
