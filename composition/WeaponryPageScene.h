#pragma once

#include "flow/GameAssets.h"

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace vexium {

class AugmentsInfoController;
class AugmentsShadowPicker;
class NavigationController;
class WeaponInfoController;
class WeaponryEquipmentController;
class WeaponryInfoController;
class WeaponryMenuController;

// What the weaponry page is made of, for the grids that join it and for tests.
struct WeaponryPage {
    WeaponryMenuController* menu = nullptr;
    WeaponryEquipmentController* equipment = nullptr;
    WeaponInfoController* weaponCard = nullptr;
    AugmentsInfoController* augmentCard = nullptr;
    AugmentsShadowPicker* picker = nullptr;
    WeaponryInfoController* info = nullptr;
    // The scroll view's content, where the grids go, and the augments grid's divider in it.
    engine::GameObject* gridsContent = nullptr;
    engine::GameObject* augmentsGridDivider = nullptr;
};

// Builds the weaponry page into its page object: the equipment panel (the equipped weapon and its six
// slots), the sort toggle, the grids' scroll view, the info list's button, and over them the weapon
// card, the augment card, the info panel and the slot picker's shadow. `navigation` may be null
// (the card's store button then goes nowhere).
WeaponryPage BuildWeaponryPage(engine::World& world, const GameAssets& assets, engine::GameObject& page,
                               NavigationController* navigation);

} // namespace vexium
