// The evolve page in a window: the perk tree under the header, a perk bought with two mouse clicks
// (the perk, then the tooltip's button), and the advanced perk's tooltip kept as a screenshot and
// checked for covered or overflowing texts.

#include "MenuWindow.h"

#include "data/evolve/EvolveDataController.h"
#include "data/experience/PlayerExperienceService.h"
#include "data/hub/DataController.h"
#include "engine/desktop/DrawJournal.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQueries.h"
#include "menus/MenuPageIndex.h"
#include "menus/NavigationController.h"
#include "menus/evolve/EvolveMenuController.h"
#include "menus/evolve/LevelTreeItemController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

using namespace vexium;
using engine::desktop::DrawJournal;
using engine::desktop::DrawnKind;
using engine::desktop::DrawnThing;

namespace {

class EvolveWindow : public desktop_test::MenuWindowTest {
protected:
    template <class T> T* Find() {
        const auto found = World().FindObjectsOfType<T>();
        return found.empty() ? nullptr : found.front();
    }

    // A mouse click on a part of a node of the tree (every node has parts of the same names).
    bool ClickNodePart(int node, std::string_view path) {
        EvolveMenuController* const page = Find<EvolveMenuController>();
        if (page == nullptr || static_cast<std::size_t>(node) >= page->Nodes().size()) {
            return false;
        }
        engine::Transform* const part =
            page->Nodes()[static_cast<std::size_t>(node)].Get()->GetGameObject().GetTransform().Find(path);
        if (part == nullptr || !part->GetGameObject().ActiveInHierarchy()) {
            return false;
        }
        const SDL_Point at =
            Window().WindowPoint(engine::EnsureRectTransform(part->GetGameObject()).ScreenRect().Center());
        Window().PushMouseButton(at, true);
        Window().Frame();
        Window().PushMouseButton(at, false);
        Window().Frames(2);
        return true;
    }
};

TEST_F(EvolveWindow, APerkIsBoughtWithTwoClicksAndTheAdvancedTooltipReads) {
    ASSERT_TRUE(BootToTheMenu());
    PlayerExperienceService* const experience = ServicesContainer::GetService<PlayerExperienceService>();
    ASSERT_NE(experience, nullptr);
    while (experience->CurrentLevel() < 6) {
        experience->AddPlayerLevel();
    }
    DataController::I()->CoinsRewarded(700, true);
    DataController::I()->VexiumsRewarded(20, true);
    // The menu shown again, as after a run: the header and the bar read the new level.
    engine::GameObject* const screen =
        engine::FindUi<engine::RectTransform>(World(), "MenuScreen") != nullptr
            ? &engine::FindUi<engine::RectTransform>(World(), "MenuScreen")->GetGameObject()
            : nullptr;
    ASSERT_NE(screen, nullptr);
    screen->SetActive(false);
    screen->SetActive(true);
    Window().Frames(40);
    ASSERT_TRUE(engine::ClickButton(World(), "EvolveButton"));
    Window().Frames(60);
    ASSERT_EQ(Find<NavigationController>()->ShownPage(), MenuPageIndex::Evolve);
    ASSERT_NE(Find<EvolveMenuController>(), nullptr);

    const int coins = DataController::I()->Progress().CurrentCoinsAmount;
    const EvolveDataController& evolve = *EvolveDataController::I();
    const LevelItem& first = evolve.GetConfigSO()->levelItems.front();
    ASSERT_TRUE(ClickNodePart(0, "PerkButton"));
    ASSERT_TRUE(ClickNodePart(0, "Tooltip/TooltipButton"));
    EXPECT_EQ(evolve.GetPerkLevelByType(first.type), first.itemLevel);
    EXPECT_EQ(DataController::I()->Progress().CurrentCoinsAmount, coins - first.price);

    // The second node's advanced perk, its node bought, short of Vexium: both prices, one in red.
    ASSERT_TRUE(ClickNodePart(1, "PerkButton"));
    ASSERT_TRUE(ClickNodePart(1, "Tooltip/TooltipButton"));
    Window().Frames(60);
    ASSERT_TRUE(ClickNodePart(1, "AdvancedPerk/AdvancedPerkButton"));
    const DrawJournal& shot = Look("evolve.png");
    // The open tooltip's texts and the counters are clear; every text of the menu fits its box (a
    // tooltip lies over the nodes above it, their texts included).
    EXPECT_TRUE(TextsLegible(shot, "Tooltip", 5));
    EXPECT_TRUE(TextsLegible(shot, "Header", 4));
    EXPECT_TRUE(TextsLegible(shot, "BottomBar", 5));
    for (const DrawnThing& thing : shot.Things()) {
        if (thing.kind == DrawnKind::Text && thing.box) {
            EXPECT_TRUE(thing.box->Contains(thing.rect))
                << thing.path << " '" << thing.text << "' leaves its box";
        }
    }
    const LevelItem& second = evolve.GetConfigSO()->levelItems.at(1);
    ASSERT_FALSE(second.advancedLevelItems.empty());
    EXPECT_EQ(TextOf(shot, "TooltipButtonPriceVexium"),
              std::to_string(second.advancedLevelItems.front().vexiumPrice));
}

} // namespace
