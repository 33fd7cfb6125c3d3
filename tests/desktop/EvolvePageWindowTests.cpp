// The evolve page in a window: the perk tree under the header, a perk bought with two mouse clicks
// (the perk, then the tooltip's button), and the advanced perk's tooltip kept as a screenshot and
// checked for covered or overflowing texts.

#include "GameWindow.h"
#include "RunInWindow.h"
#include "WindowedWorld.h"

#include "data/evolve/EvolveDataController.h"
#include "data/experience/PlayerExperienceService.h"
#include "data/hub/DataController.h"
#include "engine/desktop/DrawJournal.h"
#include "engine/desktop/PngFile.h"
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

class EvolveWindow : public ::testing::Test {
protected:
    void SetUp() override {
        windowed_.emplace(desktop_test::ReturningPlayer(folder_.Path()));
        if (!windowed_->Open()) {
            GTEST_SKIP() << "no display to open a window on (run under xvfb-run)";
        }
        windowed_->FrontEnd().Journal().SetEnabled(true);
        engine::World& world = windowed_->World();
        world.Net().SetReachability(save_test::kOffline);
        world.Clock().SetFixed(startup_test::kLaunchTime);
        TutorialPhraseSave finished;
        finished.tutorialPhrase = 5;
        finished.tutorialSubPhrase = 1;
        SaveLoadService::SaveInformation(world, finished, TutorialPhraseService::TutorialPhraseSavePath);
        InstallGame(world);
        for (int frame = 0; frame < 900; ++frame) {
            windowed_->Frame();
            if (InitializeManager::I() != nullptr && !InitializeManager::I()->IsLoading()) {
                break;
            }
        }
        windowed_->Frames(10);
    }

    engine::World& World() { return windowed_->World(); }
    template <class T> T* Find() {
        const auto found = World().FindObjectsOfType<T>();
        return found.empty() ? nullptr : found.front();
    }

    // A mouse click on a part of a node of the tree.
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
            windowed_->WindowPoint(engine::EnsureRectTransform(part->GetGameObject()).ScreenRect().Center());
        windowed_->PushMouseButton(at, true);
        windowed_->PushMouseButton(at, false);
        windowed_->Frames(3);
        return true;
    }

    const DrawJournal& Look(const char* name) {
        windowed_->Frame();
        std::string error;
        EXPECT_TRUE(engine::desktop::WritePng(desktop_test::ShotFolder(folder_.Path()) / name,
                                              windowed_->Picture(), error))
            << error;
        return windowed_->FrontEnd().Journal();
    }

    // Every text of the menu keeps inside its box; nothing covers the header's counters, the bar's
    // labels or the open tooltip's texts and prices.
    static ::testing::AssertionResult Legible(const DrawJournal& journal) {
        int tooltipTexts = 0;
        for (std::size_t i = 0; i < journal.Things().size(); ++i) {
            const DrawnThing& thing = journal.Things()[i];
            if (thing.kind != DrawnKind::Text || thing.path.find("MenuScreen") == std::string::npos) {
                continue;
            }
            if (thing.box && !thing.box->Contains(thing.rect)) {
                return ::testing::AssertionFailure()
                       << thing.path << " '" << thing.text << "' leaves its box";
            }
            const bool tooltip = thing.path.find("Tooltip") != std::string::npos;
            tooltipTexts += tooltip ? 1 : 0;
            if (!tooltip && thing.path.find("EvolveTree") != std::string::npos) {
                continue;
            }
            for (const std::size_t over : journal.DrawnOver(i, thing.path)) {
                return ::testing::AssertionFailure() << thing.path << " '" << thing.text << "' is covered by "
                                                     << journal.Things()[over].path;
            }
        }
        if (tooltipTexts < 4) {
            return ::testing::AssertionFailure()
                   << "only " << tooltipTexts << " texts of a tooltip were drawn";
        }
        return ::testing::AssertionSuccess();
    }

    save_test::TempFolder folder_{"vexium-evolve-window"};
    std::optional<desktop_test::WindowedWorld> windowed_;
};

TEST_F(EvolveWindow, APerkIsBoughtWithTwoClicksAndTheAdvancedTooltipReads) {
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
    windowed_->Frames(40);
    ASSERT_TRUE(engine::ClickButton(World(), "EvolveButton"));
    windowed_->Frames(60);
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
    windowed_->Frames(60);
    ASSERT_TRUE(ClickNodePart(1, "AdvancedPerk/AdvancedPerkButton"));
    const DrawJournal& shot = Look("evolve.png");
    EXPECT_TRUE(Legible(shot));
    EXPECT_FALSE(shot.Find("TooltipButtonPriceVexium").empty());
}

} // namespace
