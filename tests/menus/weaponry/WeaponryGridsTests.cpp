// The weaponry page's grids as the menu composes them: the unlock pass and its popup, the lists after
// it, the tutorial's DoubleWeapon tap and what a locked weapon's item says.

#include "menus/weaponry/WeaponryScreen.h"

#include "composition/UnlockAugmentPopUpScene.h"
#include "composition/WeaponryGridsScene.h"
#include "core/events/ListenerToken.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/weaponry/AugmentsGridItem.h"
#include "menus/weaponry/ShardsGrid.h"
#include "menus/weaponry/WeaponsGridItem.h"
#include "tutorial/TutorialControlService.h"
#include "tutorial/TutorialTriggerCodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vexium;

namespace {

// The page with its grids and the unlock popup, on a player at a tutorial step.
class Grids {
public:
    // The tutorial is put on its step and registered before the grids are built, so the step is in
    // place for whatever reads it. The page stays closed: a test first sets up its augments and
    // then calls screen.Open(), which runs the unlock pass.
    explicit Grids(int stage = 5, int subStage = 1) {
        engine::World& world = screen.World();
        TutorialControlService& tutorial =
            world.CreateGameObject("Services").AddComponent<TutorialControlService>();
        tutorial.InitializeService();
        tutorial.ChangeActiveStage(stage, subStage);
        ServicesContainer::AddService(tutorial);
        BuildWeaponryGrids(world, screen.Assets(), screen.Page());
        BuildUnlockAugmentPopUp(world, screen.Assets(), world.CreateGameObject("PopUps").GetTransform());
        // Both listeners capture this and write into codes and announced, so a Grids object has to
        // stay where it was made. They are added before the page opens and therefore also hear
        // what opening raises.
        screen.Assets().tutorialTriggerEvent->event.AddListener(
            token_, [this](const void*, int code) { codes.push_back(code); });
        screen.Assets().unlockAugmentEventTrigger->event.AddListener(
            token_,
            [this](const void*, const std::vector<AugmentVariant>& list) { announced.push_back(list); });
    }

    // Collects the items that exist at the moment of the call. The world owns them and a rebuild
    // of the grids replaces them, so call this again after a rebuild instead of keeping the
    // pointers.
    template <class Item> std::vector<Item*> Items() {
        std::vector<Item*> live;
        for (Item* const item : screen.World().FindObjectsOfType<Item>()) {
            live.push_back(item);
        }
        return live;
    }
    // Gives the types in the order the items are found, repeats included. No test relies on that
    // order; Lists just searches it.
    std::vector<AugmentType> ListedAugments() {
        std::vector<AugmentType> types;
        for (AugmentsGridItem* const item : Items<AugmentsGridItem>()) {
            types.push_back(item->Item().Type);
        }
        return types;
    }
    bool Lists(AugmentType type) {
        const std::vector<AugmentType> listed = ListedAugments();
        return std::find(listed.begin(), listed.end(), type) != listed.end();
    }
    // The shard count shown for the augment of that icon.
    std::string ShardsOf(AugmentType type) {
        const std::string icon = screen.Augments().GetAugmentSpriteByType(type);
        for (engine::Image* const image : screen.World().FindObjectsOfType<engine::Image>()) {
            // The sprite alone is not enough, since an equipment slot can show the same augment.
            // The object must also be named "ItemImage" and be active together with its parents.
            if (image->GetGameObject().Name() == "ItemImage" && image->SpriteId() == icon &&
                image->GetGameObject().ActiveInHierarchy()) {
                // Climbs two parents from the picture to the object that holds the count, then
                // looks up "AmountText" below it. This follows the item's layout, so a change in
                // nesting has to be repeated here.
                return image->GetGameObject()
                    .GetTransform()
                    .Parent()
                    ->Parent()
                    ->Find("AmountText")
                    ->GetGameObject()
                    .GetComponent<engine::Text>()
                    ->GetText();
            }
        }
        return "(none)";
    }

    weaponry_test::WeaponryScreen screen;
    std::vector<int> codes;
    std::vector<std::vector<AugmentVariant>> announced;

private:
    // Declared last and so destroyed first, while the vectors its listeners write to and the
    // screen still exist.
    ListenerToken token_;
};

TEST(WeaponryGrids, ALockedDoubleWeaponWithShardsIsUnlockedAnnouncedAndListedOnceThePopUpCloses) {
    Grids grids;
    // Level 0 means locked. One of the three shards pays for the unlock, so opening the page
    // leaves level 1 and 2 shards.
    grids.screen.Own(AugmentType::DoubleWeapon, 0, 3);
    grids.screen.Open();

    const AugmentVariant doubleWeapon = grids.screen.Augments().GetAugmentByType(AugmentType::DoubleWeapon);
    EXPECT_EQ(doubleWeapon.Level, 1);
    EXPECT_EQ(doubleWeapon.ShardsAmount, 2);
    // One pass makes one announcement, holding just the augment that was unlocked. The list
    // carries copies from before the change, which is why its level is 0 while the data controller
    // already says 1.
    ASSERT_EQ(grids.announced.size(), 1u);
    ASSERT_EQ(grids.announced[0].size(), 1u);
    EXPECT_EQ(grids.announced[0][0].Type, AugmentType::DoubleWeapon);
    EXPECT_EQ(grids.announced[0][0].Level, 0) << "announced as it was before the unlock";
    EXPECT_TRUE(grids.screen.IsShown("UnlockAugmentContainer"));

    // The popup's close rebuilds both grids; no further pass runs, nothing is left to unlock.
    ASSERT_TRUE(grids.screen.Press("UnlockAugmentContainer"));
    // The frames give the grids time to be rebuilt after the popup closes.
    grids.screen.Player().Frames(2);
    EXPECT_FALSE(grids.screen.IsShown("UnlockAugmentContainer"));
    EXPECT_TRUE(grids.Lists(AugmentType::DoubleWeapon));
    // The grid must show the 2 shards left after the unlock. A second pass would have raised the
    // announcement count or spent another shard, and both are checked below.
    EXPECT_EQ(grids.ShardsOf(AugmentType::DoubleWeapon), "x2");
    EXPECT_EQ(grids.announced.size(), 1u);
    EXPECT_EQ(grids.screen.Augments().GetAugmentByType(AugmentType::DoubleWeapon).ShardsAmount, 2);
}

TEST(WeaponryGrids, InStageThreeARebuildWithNothingToUnlockCallsForTheHint) {
    Grids grids(3, 1);
    grids.screen.Open();
    // Changing the sort order rebuilds the lists, which gives a second pass with nothing to unlock
    // and so a second hint.
    grids.screen.Menu().ToggleSortType();
    grids.screen.Player().Frames(1);
    // Other tutorial codes may be recorded too, so the hints are counted by their own code instead
    // of by the size of the list.
    const long hints =
        std::count(grids.codes.begin(), grids.codes.end(), TutorialTriggerCodes::DoubleWeaponHint);
    EXPECT_EQ(hints, 2) << "one on opening, one on the toggle";
    EXPECT_TRUE(grids.announced.empty());
}

TEST(WeaponryGrids, OnStepThreeTwoTheDoubleWeaponItemIsLiftedAndOneTapEquipsIt) {
    Grids grids(3, 2);
    // Already unlocked and without shards, so the opening pass has nothing to announce and no
    // popup covers the grid.
    grids.screen.Own(AugmentType::DoubleWeapon, 1, 0);
    grids.screen.Open();
    AugmentsGridItem* doubleWeapon = nullptr;
    for (AugmentsGridItem* const item : grids.Items<AugmentsGridItem>()) {
        if (item->Item().Type == AugmentType::DoubleWeapon) {
            doubleWeapon = item;
        }
    }
    ASSERT_NE(doubleWeapon, nullptr);
    engine::Canvas& canvas = *doubleWeapon->GetGameObject().GetComponent<engine::Canvas>();
    // The item's own canvas overrides the sorting it would inherit from the page; without that its
    // sorting order would not lift it above the rest.
    EXPECT_TRUE(canvas.OverrideSorting());
    EXPECT_EQ(canvas.SortingOrder(), AugmentsGridItem::kLiftedSortingOrder);
    EXPECT_TRUE(
        doubleWeapon->GetGameObject().GetTransform().Find("TutorialHand")->GetGameObject().ActiveSelf());

    // OpenInfo is what a tap on the item calls. On this tutorial step it equips the augment into
    // slot 0 and raises the trigger code for it.
    doubleWeapon->OpenInfo();
    // The grids are rebuilt during these frames, so the checks below look things up afresh and
    // leave the doubleWeapon pointer alone.
    grids.screen.Player().Frames(2);
    EXPECT_EQ(grids.screen.Slots().at(0), AugmentType::DoubleWeapon);
    EXPECT_NE(std::find(grids.codes.begin(), grids.codes.end(), TutorialTriggerCodes::DoubleWeaponEquipped),
              grids.codes.end());
    EXPECT_FALSE(grids.Lists(AugmentType::DoubleWeapon)) << "an equipped augment leaves the grid";
}

TEST(WeaponryGrids, ALockedWeaponSaysWhereItComesFromInGrey) {
    Grids grids;
    grids.screen.Open();
    struct Case {
        WeaponType type;
        const char* hint;
    };
    // Three weapons name the player level that unlocks them, while Lopata names the store. All
    // four must still be at level 0, which is checked before the hint.
    for (const Case c :
         {Case{WeaponType::Shotgun, "Unlock at lvl. 7"}, Case{WeaponType::Sniper, "Unlock at lvl. 10"},
          Case{WeaponType::Rifle, "Unlock at lvl. 15"}, Case{WeaponType::Lopata, "Get from Store"}}) {
        WeaponsGridItem* found = nullptr;
        for (WeaponsGridItem* const item : grids.Items<WeaponsGridItem>()) {
            // Keeps the match and passes over the other types. When none matches, found stays null
            // and the assertion below ends the test before it is used.
            found = item->Item().Type == c.type ? item : found;
        }
        ASSERT_NE(found, nullptr) << c.hint;
        ASSERT_EQ(found->Item().Level, 0) << c.hint;
        const engine::Transform& at = found->GetGameObject().GetTransform();
        EXPECT_EQ(at.Find("UnlockText")->GetGameObject().GetComponent<engine::Text>()->GetText(), c.hint);
        EXPECT_TRUE(at.Find("UnlockText")->GetGameObject().ActiveSelf());
        // The hint takes the place of the level text, so exactly one of the two objects is active
        // on a locked weapon.
        EXPECT_FALSE(at.Find("Level")->GetGameObject().ActiveSelf());
        EXPECT_EQ(at.Find("WeaponImage")->GetGameObject().GetComponent<engine::Image>()->GetColor(),
                  WeaponsGridItem::kLockedTint);
    }
    // The equipped weapon is drawn in the equipment panel and must not be listed in the grid a
    // second time.
    for (WeaponsGridItem* const item : grids.Items<WeaponsGridItem>()) {
        EXPECT_NE(item->Item().Type, grids.screen.Weapons().GetEquippedWeapon().Type);
    }
}

} // namespace
