// The gain tooltips of the pause panel: pressing and releasing entries, what each kind shows, and
// where the list places each entry's tooltip.

#include "data/augments/AugmentsDataController.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiQueries.h"
#include "flow/StartupTestSupport.h"
#include "rewards/AugmentOrFatalityTooltip.h"
#include "rewards/AugmentTooltipCaller.h"
#include "rewards/FatalityTooltipCaller.h"
#include "rewards/ShopCardItem.h"
#include "rewards/TooltipRows.h"
#include "rewards/TooltipWidgets.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vexium;

namespace {

enum class Place { Default, Left, Right };

class TooltipTest : public ::testing::Test {
protected:
    void SetUp() override {
        session_.emplace(folder_.Path());
        ASSERT_TRUE(session_->BootUntilStartupOver());
        engine::GameObject& canvas = World().CreateGameObject("PausePanel");
        canvas.AddComponent<engine::Canvas>().SetSortingOrder(50);
        panel_ = &canvas.GetTransform();
        tooltip_ = &BuildAugmentOrFatalityTooltip(World(), *panel_);
    }
    void TearDown() override { session_.reset(); }

    engine::World& World() { return session_->World(); }
    static std::shared_ptr<const FatalityCardsConfigSo> Rampage() {
        return std::make_shared<const FatalityCardsConfigSo>(FatalityType::Rampage, "Invincible for a while");
    }
    // A text of this test's tooltip (the run's pause panel has a tooltip of its own).
    engine::Text& TextOf(const std::string& name) {
        for (engine::Text* const text : tooltip_->GetComponentsInChildren<engine::Text>(true)) {
            if (text->GetGameObject().Name() == name) {
                return *text;
            }
        }
        throw std::runtime_error("the tooltip has no text " + name);
    }
    // Which of its three places the caller chose.
    static Place PlaceOf(const TooltipCaller& caller) {
        const std::string name = caller.PlacePointToUse()->Name();
        return name == "PlacePointLeft"    ? Place::Left
               : name == "PlacePointRight" ? Place::Right
                                           : Place::Default;
    }
    void Press(engine::Vector2 at) { World().System<engine::UiEventSystem>().PointerDown(at); }
    void Release(engine::Vector2 at) { World().System<engine::UiEventSystem>().PointerUp(at); }
    engine::Vector2 CentreOf(const TooltipCaller& caller) {
        return *engine::ScreenCenterOf(World(), caller.GetGameObject().Name());
    }

    save_test::TempFolder folder_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
    std::optional<startup_test::GameSession> session_;
    engine::Transform* panel_ = nullptr;
    AugmentOrFatalityTooltip* tooltip_ = nullptr;
};

TEST_F(TooltipTest, HoldingAnEntryShowsItsTooltipAtItsPlaceAndLettingGoHidesIt) {
    AugmentTooltipCaller& augment =
        BuildAugmentEntry(World(), *panel_, AugmentType::Ricochet, {-300.0f, 0.0f});
    TooltipRows::InitCallers({&augment}, *tooltip_);
    World().StepFrames(1);
    ASSERT_FALSE(tooltip_->GetGameObject().ActiveSelf());

    const engine::Vector2 centre = CentreOf(augment);
    Press(centre);
    EXPECT_TRUE(tooltip_->GetGameObject().ActiveSelf());
    EXPECT_TRUE(tooltip_->AugmentBlock()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tooltip_->FatalityBlock()->GetGameObject().ActiveSelf());
    // The only entry is the first of its row: its tooltip stands to the right, above it.
    ASSERT_EQ(PlaceOf(augment), Place::Right);
    EXPECT_EQ(tooltip_->GetTransform().Position(), augment.PlacePointToUse()->GetTransform().Position());

    const AugmentVariant ricochet = AugmentsDataController::I()->GetAugmentByType(AugmentType::Ricochet);
    ASSERT_FALSE(ricochet.Name.empty());
    EXPECT_EQ(TextOf("AugmentName").GetText(), ricochet.Name);
    EXPECT_EQ(TextOf("AugmentName").GetColor(), ShopCardItem::GetColor(ricochet.Tier));
    EXPECT_EQ(TextOf("AugmentDescription").GetText(), ricochet.Description);

    Release(centre);
    EXPECT_FALSE(tooltip_->GetGameObject().ActiveSelf());
}

TEST_F(TooltipTest, AFatalityPressedAfterAnAugmentSwapsTheBlocksOfTheOneTooltip) {
    AugmentTooltipCaller& augment = BuildAugmentEntry(World(), *panel_, AugmentType::Shield, {-300.0f, 0.0f});
    FatalityTooltipCaller& fatality = BuildFatalityEntry(World(), *panel_, Rampage(), {200.0f, 0.0f});
    TooltipRows::InitCallers({&fatality, &augment}, *tooltip_);

    const engine::PointerEventData pointer;
    augment.OnPointerDown(pointer);
    fatality.OnPointerDown(pointer);
    EXPECT_TRUE(tooltip_->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tooltip_->AugmentBlock()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(tooltip_->FatalityBlock()->GetGameObject().ActiveSelf());
    EXPECT_EQ(TextOf("FatalityName").GetText(), "Rampage");
    EXPECT_EQ(TextOf("FatalityName").GetColor(), engine::Color::White());
    EXPECT_EQ(TextOf("FatalityDescription").GetText(), "Invincible for a while");
    EXPECT_EQ(tooltip_->GetTransform().Position(), fatality.PlacePointToUse()->GetTransform().Position());
}

TEST_F(TooltipTest, HealOptionShowsWhatItHealsInWhite) {
    AugmentTooltipCaller& heal = BuildAugmentEntry(World(), *panel_, AugmentType::None, {0.0f, 0.0f});
    TooltipRows::InitCallers({&heal}, *tooltip_);
    heal.OnPointerDown({});
    EXPECT_EQ(TextOf("AugmentName").GetText(), "Heal");
    EXPECT_EQ(TextOf("AugmentName").GetColor(), engine::Color::White());
    EXPECT_EQ(TextOf("AugmentDescription").GetText(), "Heals hero by 40 heal points");
}

TEST_F(TooltipTest, AnEntryTheListNeverInitialisedShowsNothing) {
    AugmentTooltipCaller& loose = BuildAugmentEntry(World(), *panel_, AugmentType::Ricochet, {0.0f, 0.0f});
    loose.OnPointerDown({});
    loose.OnPointerUp({});
    EXPECT_FALSE(tooltip_->GetGameObject().ActiveSelf());
}

TEST_F(TooltipTest, RowsOfFiveCellsPlaceTheTooltipsOfTheRowsOuterAugments) {
    // F = fatality (two cells), A = augment (one cell), in the list's order.
    const std::string order = "FAAAAAFAAFAFA";
    const std::vector<Place> expected = {
        Place::Default, // F: cells 1-2
        Place::Default, // A: 3
        Place::Default, // A: 4
        Place::Left,    // A: 5, the row's last
        Place::Right,   // A: the next row's first
        Place::Default, // A: 2
        Place::Default, // F: 3-4
        Place::Left,    // A: 5
        Place::Right,   // A: 1
        Place::Default, // F: 2-3
        Place::Default, // A: 4
        Place::Default, // F: does not fit in 5, so 1-2 of the next row
        Place::Default, // A: 3
    };
    std::vector<TooltipCaller*> callers;
    for (const char kind : order) {
        if (kind == 'F') {
            callers.push_back(&BuildFatalityEntry(World(), *panel_, Rampage(), {}));
        } else {
            callers.push_back(&BuildAugmentEntry(World(), *panel_, AugmentType::Magnet, {}));
        }
    }
    TooltipRows::InitCallers(callers, *tooltip_);
    for (std::size_t i = 0; i < callers.size(); ++i) {
        EXPECT_EQ(PlaceOf(*callers[i]), expected[i]) << "entry " << i << " (" << order[i] << ")";
    }
}

} // namespace
