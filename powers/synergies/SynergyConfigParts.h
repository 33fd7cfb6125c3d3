#pragma once

#include "core/utilities/EnumExtensions.h"
#include "data/augments/AugmentType.h"
#include "data/weapons/WeaponType.h"
#include "rewards/PowerUpCardType.h"

#include <string>

namespace vexium {

// What a synergy's configuration is built from: the shapes of its dependencies, what it acts on,
// and the words of its tiers. They describe the older card shop's synergy tiers.

enum class SynergyDependenceScheme {
    AugmentAugment = 0,
    WeaponAugment = 1,
    AugmentCard = 2,
    WeaponCard = 3,
    Mixed = 4
};

enum class SynergyDependenceType { FromWeapon = 0, FromCard = 1, FromAugment = 2 };

enum class SynergyUnitType { Weapon = 0, Augment = 1, Card = 2 };

// Configuration only: no behaviour depends on it.
enum class SynergyReachBehaviour { None = 0, Deactivate = 1, Override = 2, AddTier = 3 };

template <> struct EnumNames<SynergyDependenceScheme> {
    static constexpr EnumNameEntry<SynergyDependenceScheme> entries[] = {
        {SynergyDependenceScheme::AugmentAugment, "AugmentAugment"},
        {SynergyDependenceScheme::WeaponAugment, "WeaponAugment"},
        {SynergyDependenceScheme::AugmentCard, "AugmentCard"},
        {SynergyDependenceScheme::WeaponCard, "WeaponCard"},
        {SynergyDependenceScheme::Mixed, "Mixed"},
    };
};

template <> struct EnumNames<SynergyDependenceType> {
    static constexpr EnumNameEntry<SynergyDependenceType> entries[] = {
        {SynergyDependenceType::FromWeapon, "FromWeapon"},
        {SynergyDependenceType::FromCard, "FromCard"},
        {SynergyDependenceType::FromAugment, "FromAugment"},
    };
};

template <> struct EnumNames<SynergyUnitType> {
    static constexpr EnumNameEntry<SynergyUnitType> entries[] = {
        {SynergyUnitType::Weapon, "Weapon"},
        {SynergyUnitType::Augment, "Augment"},
        {SynergyUnitType::Card, "Card"},
    };
};

template <> struct EnumNames<SynergyReachBehaviour> {
    static constexpr EnumNameEntry<SynergyReachBehaviour> entries[] = {
        {SynergyReachBehaviour::None, "None"},
        {SynergyReachBehaviour::Deactivate, "Deactivate"},
        {SynergyReachBehaviour::Override, "Override"},
        {SynergyReachBehaviour::AddTier, "AddTier"},
    };
};

// One thing a synergy depends on: a weapon, a card or an augment, at a level.
struct SynergyDependence {
    SynergyDependenceType synergyDependence = SynergyDependenceType::FromWeapon;
    PowerUpCardType cardDependenceType = PowerUpCardType::AdrenalineShot;
    WeaponType weaponDependenceType = WeaponType::Pistol;
    AugmentType augmentDependenceType = AugmentType::Closed;
    int levelNeeded = 1;
    bool isSingleReach = true;

    SynergyDependenceType DependenceForm() const { return synergyDependence; }
    PowerUpCardType CardDependenceType() const { return cardDependenceType; }
};

// What a synergy acts on.
struct SynergyUnit {
    SynergyUnitType synergyUnitType = SynergyUnitType::Weapon;
    PowerUpCardType cardDependenceType = PowerUpCardType::AdrenalineShot;
    WeaponType weaponDependenceType = WeaponType::Pistol;
    AugmentType augmentDependenceType = AugmentType::Closed;

    SynergyUnitType UnitType() const { return synergyUnitType; }
    AugmentType AugmentDependenceType() const { return augmentDependenceType; }
};

// The words of one tier.
struct SynergyTierInformationCell {
    std::string tierName = "Tier 1";
    std::string tierDescription = "Lorem Ipsum";
};

// How a synergy is shown: its name, its text and its two icons (look names).
struct SynergyViewInformation {
    std::string synergyName;
    std::string synergyDescription;
    std::string synergyIconEnabled;
    std::string synergyIconDisabled;
};

} // namespace vexium
