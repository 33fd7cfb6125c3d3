// The not-enough prompts in the window: the energy popup with both refills, and the prompt a short
// purse opens, whose button leads to the store; each kept as a screenshot with its texts inside
// their boxes and clear of each other.

#include "MenuWindow.h"

#include "data/hub/DataController.h"
#include "menus/MenuPageIndex.h"
#include "menus/NavigationController.h"
#include "menus/notenough/NotEnoughEnergy.h"
#include "menus/notenough/NotEnoughResources.h"

#include <gtest/gtest.h>

using namespace vexium;
using engine::desktop::DrawJournal;

namespace {

class NotEnoughPromptsWindow : public desktop_test::MenuWindowTest {};

TEST_F(NotEnoughPromptsWindow, TheEnergyPopupLeadsAShortPurseToTheGemsInTheStore) {
    ASSERT_TRUE(BootToTheMenu());
    DataController& hub = *DataController::I();
    hub.GemsSpend(hub.Progress().CurrentGemsAmount);
    ASSERT_NE(NotEnoughEnergy::I(), nullptr);
    NotEnoughEnergy::I()->Show();
    Window().Frames(2);
    const DrawJournal& energy = Look("energy-popup.png");
    EXPECT_TRUE(TextsLegible(energy, "NotEnoughEnergy", 9));
    EXPECT_EQ(TextOf(energy, "ByAdAttempts"), "Attempts: 3");

    ASSERT_TRUE(ClickWithMouse("ByGemsButton"));
    ASSERT_TRUE(NotEnoughResources::I()->IsShown());
    const DrawJournal& prompt = Look("not-enough-gems.png");
    EXPECT_TRUE(TextsLegible(prompt, "NotEnoughResources", 4));
    EXPECT_TRUE(ClearAndInside(prompt, "GemsShopButtonCaption"));

    ASSERT_TRUE(ClickWithMouse("GemsShopButton"));
    Window().Frames(10);
    EXPECT_FALSE(NotEnoughResources::I()->IsShown());
    EXPECT_EQ(World().FindObjectOfType<NavigationController>()->ShownPage(), MenuPageIndex::Store);
}

} // namespace
