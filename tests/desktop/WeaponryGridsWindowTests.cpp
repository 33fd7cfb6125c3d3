// The weaponry page's grids in a window: the unlock popup over the page when an augment got its first
// shards, then the three grids once it is closed, each kept as a screenshot and checked for covered
// or overflowing texts.

#include "MenuWindow.h"

#include "data/augments/AugmentsDataController.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiQueries.h"
#include "menus/MenuPageIndex.h"
#include "menus/NavigationController.h"

#include <gtest/gtest.h>

using namespace vexium;

namespace {

class WeaponryGridsWindow : public desktop_test::MenuWindowTest {};

TEST_F(WeaponryGridsWindow, TheUnlockPopUpAnnouncesTheAugmentAndTheGridsListItOnceClosed) {
    ASSERT_TRUE(BootToTheMenu());
    AugmentsDataController::I()->AddAugmentShard(AugmentType::DoubleWeapon, 3, true);
    AugmentsDataController::I()->AddAugmentShard(AugmentType::AirStrike, 1, true);
    ASSERT_TRUE(ClickWithMouse("WeaponryButton"));
    Window().Frames(60);
    const engine::desktop::DrawJournal& popup = Look("unlock-augment.png");
    EXPECT_TRUE(TextsLegible(popup, "UnlockAugmentPopUp", 4));
    EXPECT_EQ(AugmentsDataController::I()->GetAugmentByType(AugmentType::DoubleWeapon).Level, 1);

    ASSERT_TRUE(ClickWithMouse("UnlockAugmentCaption"));
    Window().Frames(10);
    EXPECT_EQ(engine::FindUi<engine::RectTransform>(World(), "UnlockAugmentContainer"), nullptr);
    const engine::desktop::DrawJournal& grids = Look("weaponry-grids.png");
    EXPECT_TRUE(TextsLegible(grids, "WeaponsGrid", 5));
    EXPECT_TRUE(TextsLegible(grids, "Header", 4));
    EXPECT_TRUE(TextsLegible(grids, "BottomBar", 5));

    // Scrolled down: the augments, with the new one, and the shards.
    engine::ScrollRect* const scroll = engine::FindUi<engine::ScrollRect>(World(), "WeaponryGrids");
    ASSERT_NE(scroll, nullptr);
    scroll->SetVerticalNormalizedPosition(0.0f);
    Window().Frames(2);
    const engine::desktop::DrawJournal& lower = Look("weaponry-grids-shards.png");
    EXPECT_TRUE(TextsLegible(lower, "AugmentsGrid", 2));
    EXPECT_TRUE(TextsLegible(lower, "ShardsGrid", 1));
}

} // namespace
