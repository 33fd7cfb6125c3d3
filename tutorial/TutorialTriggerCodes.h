#pragma once

namespace vexium {

// The codes raised on TutorialTriggerEvent, with who raises them and which step hears them. A step
// hears only while it is the shown stage of the menu's set; every raise of any code first drops
// the bottom bar's lifted buttons back to their normal order.
struct TutorialTriggerCodes {
    TutorialTriggerCodes() = delete;

    // At launch on step 2.1, and after the level-2 "Store" unlock notice unless on step 3.1: step 2.1
    // shows its hint and the bottom bar lifts the store button.
    static constexpr int StoreHint = 2;
    // Every switch to the store page: finishes step 2.1.
    static constexpr int StoreOpened = 21;
    // A lab box's rewards collected while in stage 2: finishes step 2.2.
    static constexpr int LabBoxCollected = 22;
    // At launch on step 3.1, and when step 3.1 becomes active: the "Weaponry" unlock notice shows.
    static constexpr int WeaponryUnlockNotice = 301;
    // The end of any unlock notice while on step 3.1: step 3.1 shows its hint and the bottom bar
    // lifts the weaponry button.
    static constexpr int WeaponryHint = 31;
    // Every switch to the weaponry page: finishes step 3.1.
    static constexpr int WeaponryOpened = 32;
    // In stage 3, the augments grid refreshed with nothing newly unlocked, or the augment-unlock popup
    // closed: step 3.2 shows its hint.
    static constexpr int DoubleWeaponHint = 33;
    // The DoubleWeapon item tapped on step 3.2, which equips it: finishes step 3.2.
    static constexpr int DoubleWeaponEquipped = 34;
    // After the level-5 "Evolve" unlock notice unless on step 3.1: step 4.1 shows its hint and the
    // bottom bar lifts the evolve button and unlocks it.
    static constexpr int EvolveHint = 5;
    // Every switch to the evolve page: finishes step 4.1.
    static constexpr int EvolveOpened = 41;
    // The first evolve node tapped in stage 4 with sub-stage 2 or less: finishes step 4.2.
    static constexpr int FirstPerkTaken = 42;

    // After the unlock notice of any other account level (3, 4, 7, 10, 15) the notice raises that
    // level as its code, unless on step 3.1; no step listens to these.
    static constexpr int LevelUnlockNotice(int accountLevel) { return accountLevel; }
};

} // namespace vexium
