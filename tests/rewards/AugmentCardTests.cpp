/*
 * Fills the level-up screen, the recipe panel and the pause menu's list in a running world and
 * reads back the texts, colours and active flags that a player would see. The fixture starts a run
 * for each test; a test then swaps in its own card table or recipes, calls Populate or raises
 * augments, and compares what is shown. Recipes are set before augments are raised, and the pause
 * menu is opened after that. Number formatting and tier colours are plain static functions, tested
 * without a world.
 */
#include "rewards/LevelUpRun.h"

#include "core/utilities/ArgumentException.h"
#include "data/augments/AugmentsDataController.h"
#include "data/augments/ShopCardSO.h"
#include "data/augments/StatsByAugmentSO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/ActivatedAugmentsControl.h"
#include "rewards/AugmentStatsText.h"
#include "rewards/AugmentView.h"
#include "rewards/AugmentViewWithLevels.h"
#include "rewards/CraftFatalityPanel.h"
#include "rewards/FatalityGrid.h"
#include "rewards/FatalityImageAndName.h"
#include "rewards/InGameShopView.h"
#include "rewards/ShopCardItem.h"
#include "rewards/StatComponent.h"
#include "rewards/TooltipCaller.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vexium;
using levelup_test::LevelUpRun;
using levelup_test::Recipes;
using levelup_test::SynergyMap;

namespace {

// What a player sees of one stat line. The flag is true only for GoodColor, so every other colour
// counts as red.
struct Line {
    std::string name;
    std::string change;
    bool green;

    // Compares all three members, which lets a test check a whole list of lines, order included,
    // in one expectation.
    bool operator==(const Line&) const = default;
};

// Lets a failed comparison print readable lines. It stands in the same namespace as Line so that
// the test library can find it.
std::ostream& operator<<(std::ostream& out, const Line& line) {
    return out << line.name << " " << line.change << (line.green ? " green" : " red");
}

class AugmentCardTest : public LevelUpRun {
protected:
    void SetUp() override {
        // The base sets up the world first, as the run is started in it.
        LevelUpRun::SetUp();
        StartRun();
    }
    // Replaces the whole table, so an augment that isn't listed has no card at all for the rest of
    // the test.
    void Cards(std::vector<StatsByAugmentSO::CardsTable::KeyValuePair> cards) {
        AugmentsDataController::I()->SetStatsByAugment(
            std::make_shared<const StatsByAugmentSO>(StatsByAugmentSO::CardsTable(std::move(cards))));
    }
    // Takes a plain function pointer, so only lambdas without captures fit. Values that the
    // function doesn't set keep their defaults and are expected to show no line.
    static std::shared_ptr<const ShopCardSO> Card(void (*fill)(ShopCardSO&)) {
        ShopCardSO card;
        fill(card);
        return std::make_shared<const ShopCardSO>(card);
    }
    // The pick screen's text block (the pause panel's tooltip has one too).
    AugmentStatsText& Texts() {
        // The argument true brings in inactive objects too, which is needed because the pick
        // screen is hidden between level-ups. The parent is then searched for in the same way.
        for (AugmentStatsText* const texts : World().FindObjectsOfType<AugmentStatsText>(true)) {
            if (texts->GetComponentInParent<InGameShopView>(true) != nullptr) {
                return *texts;
            }
        }
        throw std::logic_error("no pick screen");
    }
    // Collects from the whole world and not from one panel, so a line left active elsewhere would
    // be counted as well.
    std::vector<Line> Lines() {
        std::vector<Line> lines;
        // The lines shown (the pick screen itself is hidden between level-ups).
        for (StatComponent* const stat : World().FindObjectsOfType<StatComponent>(true)) {
            // ActiveSelf looks at the line's own flag alone. A test of the whole hierarchy would
            // drop every line while the screen above it is hidden.
            if (!stat->GetGameObject().ActiveSelf()) {
                continue;
            }
            lines.push_back({stat->StatName()->GetText(), stat->StatUpgrade()->GetText(),
                             stat->StatUpgrade()->GetColor() == StatComponent::GoodColor});
        }
        return lines;
    }
    engine::Text& NameText() {
        return *Texts().GetTransform().Find("AugmentName")->GetGameObject().GetComponent<engine::Text>();
    }
};

// The colour follows the benefit and not the sign: -5% reload is green and +3% enemy damage is
// red. The name takes the colour of the augment's tier.
TEST_F(AugmentCardTest, AStatLineSaysWhetherTheChangeHelpsTheHero) {
    Cards({{AugmentType::Ricochet, Card([](ShopCardSO& c) {
                c.weaponAttackDamage = 10.0f;
                c.weaponReloadTime = -5.0f;
                c.enemyDamage = 3.0f;
            })}});
    Texts().Populate(AugmentType::Ricochet);
    // A shorter reload helps, a stronger enemy does not.
    EXPECT_EQ(Lines(), (std::vector<Line>{
                           {"Power", "+10%", true}, {"Reload", "-5%", true}, {"Enemy Dmg", "+3%", false}}));
    const engine::Color rare =
        ShopCardItem::GetColor(AugmentsDataController::I()->GetAugmentByType(AugmentType::Ricochet).Tier);
    EXPECT_EQ(NameText().GetColor(), rare);
}

TEST(StatLine, SmallChangesKeepTheirFirstDigit) {
    // Values that round to at least 1 are shown whole, with halves away from zero: 2.5 gives +3%
    // and 0.6 gives +1%. Where rounding would leave 0, the first significant digit stays, as in
    // +0.4% and -0.04%.
    const std::pair<float, const char*> cases[] = {{15.0f, "+15%"},      {-8.4f, "-8%"},  {2.5f, "+3%"},
                                                   {0.6f, "+1%"},        {0.4f, "+0.4%"}, {-0.04f, "-0.04%"},
                                                   {0.0002f, "+0.0002%"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(StatComponent::FormatPercent(value), text) << value;
    }
}

// Six values are set and four lines appear. 0.00005 is skipped and uses up no line, so Max HP
// takes the first. The XP drop would be the fifth and is left out, so the order of the stats
// decides which ones are lost.
TEST_F(AugmentCardTest, TinyValuesAreNotShownAndTheLinesRunOutInOrder) {
    Cards({{AugmentType::Ricochet, Card([](ShopCardSO& c) {
                c.heroMoveSpeed = 0.00005f;
                c.heroMaxHP = 0.4f;
                c.heroDodgeChance = 1.0f;
                c.heroArmor = 2.0f;
                c.heroRegen = 3.0f;
                c.xpDrop = 4.0f;
            })}});
    Texts().Populate(AugmentType::Ricochet);
    EXPECT_EQ(Lines(), (std::vector<Line>{{"Max HP", "+0.4%", true},
                                          {"Dodge", "+1%", true},
                                          {"Armor", "+2%", true},
                                          {"Regen", "+3%", true}}));
}

TEST_F(AugmentCardTest, AnAugmentWithoutACardClearsTheLastOnesLinesAndTheHealOptionHasNone) {
    Cards({{AugmentType::Ricochet, Card([](ShopCardSO& c) { c.weaponAttackDamage = 10.0f; })}});
    Texts().Populate(AugmentType::Ricochet);
    // Makes sure that there is a line to clear; otherwise the empty list below would prove
    // nothing.
    ASSERT_EQ(Lines().size(), 1u);
    Texts().Populate(AugmentType::Shield);
    EXPECT_TRUE(Lines().empty());

    // Brings the line back, so that the Heal option too has something to clear.
    Texts().Populate(AugmentType::Ricochet);
    Texts().Populate(AugmentType::None);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(NameText().GetText(), "Heal");
    EXPECT_EQ(NameText().GetColor(), engine::Color::White());
}

TEST(TierColour, EachTierHasItsColourAndAnyOtherValueIsRefused) {
    const engine::Color rare = ShopCardItem::GetColor(ItemTier::Rare);
    EXPECT_EQ(rare.r * 255.0f, 126.0f);
    EXPECT_EQ(rare.g * 255.0f, 227.0f);
    EXPECT_EQ(rare.b * 255.0f, 1.0f);
    EXPECT_EQ(ShopCardItem::GetColor(ItemTier::Common), engine::Color::White());
    // Caught by hand and not with EXPECT_THROW, because the parameter name in the exception is
    // checked as well. The failure below is reached only if nothing is thrown.
    try {
        ShopCardItem::GetColor(static_cast<ItemTier>(4));
        ADD_FAILURE() << "4 was taken";
    } catch (const ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "itemTier");
    }
}

// The levels are 1, 0, 2 and 3 in the order of the recipe, which is also the order of the views.
// Only the selected augment previews its next level, so its pips read 1 + 1 = 2, while the others
// show just the level they have.
TEST_F(AugmentCardTest, TheRecipePanelShowsEachAugmentsLevelAndPulsesTheSelectedOnesNextLevel) {
    Craft().SetConfigs(Recipes({{AugmentType::Ricochet, AugmentType::DoubleWeapon, AugmentType::AirStrike,
                                 AugmentType::BoneBreaker}}),
                       SynergyMap());
    RaiseTo(AugmentType::Ricochet, 1);
    RaiseTo(AugmentType::AirStrike, 2);
    RaiseTo(AugmentType::BoneBreaker, 3);
    CraftFatalityPanel& panel = Find<CraftFatalityPanel>();
    panel.Populate(AugmentType::Ricochet);
    std::vector<AugmentViewWithLevels*> views =
        panel.GetGameObject().GetComponentsInChildren<AugmentViewWithLevels>(true);
    ASSERT_EQ(views.size(), 4u);
    // The selected augment shows its one pip and the second blinking in.
    EXPECT_EQ(views[0]->AugmentType(), AugmentType::Ricochet);
    EXPECT_EQ(views[0]->ShownPips(), 2);
    EXPECT_FALSE(views[0]->Darkened());
    // An augment not yet in the run has level 0, so it shows no pips and is darkened.
    EXPECT_EQ(views[1]->ShownPips(), 0);
    EXPECT_TRUE(views[1]->Darkened());
    EXPECT_EQ(views[2]->ShownPips(), 2);
    EXPECT_EQ(views[3]->ShownPips(), 3);
    FatalityImageAndName& picture = Find<FatalityImageAndName>();
    // The recipe isn't complete yet, so its picture is dark although its name can already be read.
    EXPECT_TRUE(picture.Darkened());
    EXPECT_EQ(
        picture.GetTransform().Find("FatalityName")->GetGameObject().GetComponent<engine::Text>()->GetText(),
        "Destruction");

    // The Heal option has no recipe: the panel keeps the last one.
    panel.Populate(AugmentType::None);
    EXPECT_EQ(panel.ShownRecipe().front(), AugmentType::Ricochet);
    // A rise of a shown augment lights its new level's marker.
    RaiseTo(AugmentType::DoubleWeapon, 1);
    // Markers are numbered from zero, so level 1 lights marker 0. The panel follows the rise
    // without another Populate.
    EXPECT_TRUE(views[1]->GetTransform().Find("LevelUpMarker0")->GetGameObject().ActiveSelf());
}

} // namespace

namespace {

// Adds the opening of the pause menu, whose list shows what the run holds. Both tests raise their
// augments first and open it afterwards.
class RunListTest : public AugmentCardTest {
protected:
    ActivatedAugmentsControl& ShowList() {
        // The pause menu is found by name beside the bar, under their common parent, and is
        // activated before its list is looked up.
        engine::Transform* const hud = Bar().GetTransform().Parent();
        hud->Find("PauseMenu")->GetGameObject().SetActive(true);
        return Find<ActivatedAugmentsControl>();
    }
};

TEST_F(RunListTest, EntriesAtTheEdgesOfARowShowTheirTooltipsTowardsTheMiddle) {
    Craft().SetConfigs(Recipes({{AugmentType::Ricochet, AugmentType::DoubleWeapon, AugmentType::AirStrike,
                                 AugmentType::BoneBreaker},
                                {AugmentType::Waiver, AugmentType::FireDamage, AugmentType::IceRounds,
                                 AugmentType::Knuckles}}),
                       SynergyMap());
    // Neither recipe is complete with these six at level 1, so each augment has its own entry and
    // none is merged into a fatality.
    for (const AugmentType augment :
         {AugmentType::Ricochet, AugmentType::DoubleWeapon, AugmentType::AirStrike, AugmentType::Waiver,
          AugmentType::FireDamage, AugmentType::IceRounds}) {
        RaiseTo(augment, 1);
    }
    const ActivatedAugmentsControl& list = ShowList();
    std::vector<std::string> places;
    for (const engine::Ref<TooltipCaller>& entry : list.Entries()) {
        places.push_back(entry->PlacePointToUse()->Name());
    }
    // The expected places fit rows of five. Entry 0 is at the left edge and opens to the right,
    // entry 4 is at the right edge and opens to the left, and entry 5 begins the second row, so it
    // opens to the right again.
    EXPECT_EQ(places, (std::vector<std::string>{"PlacePointRight", "PlacePoint", "PlacePoint", "PlacePoint",
                                                "PlacePointLeft", "PlacePointRight"}));
}

TEST_F(RunListTest, AnEarnedFatalityIsOneEntryAndAugmentsNotInTheRunHaveNone) {
    Craft().SetConfigs(Recipes({{AugmentType::Ricochet, AugmentType::DoubleWeapon, AugmentType::AirStrike,
                                 AugmentType::BoneBreaker},
                                {AugmentType::Waiver, AugmentType::FireDamage, AugmentType::IceRounds,
                                 AugmentType::Knuckles}}),
                       SynergyMap());
    // Level 3 in all four augments earns the first recipe. Their four entries then become one, and
    // FireDamage, raised on its own, makes the second. Waiver, IceRounds and Knuckles are in a
    // recipe but not in the run, so they add nothing.
    for (const AugmentType augment : {AugmentType::Ricochet, AugmentType::DoubleWeapon,
                                      AugmentType::AirStrike, AugmentType::BoneBreaker}) {
        RaiseTo(augment, 3);
    }
    RaiseTo(AugmentType::FireDamage, 2);
    const ActivatedAugmentsControl& list = ShowList();
    // Must hold before the two entries are read by index.
    ASSERT_EQ(list.Entries().size(), 2u);
    // A fatality's entry carries FatalityGrid on its own object, while the view of an augment is
    // looked for among the entry's children.
    const FatalityGrid* const fatality = list.Entries()[0]->GetComponent<FatalityGrid>();
    ASSERT_NE(fatality, nullptr);
    EXPECT_EQ(fatality->FatalityConfig()->AttachedFatalityType(), FatalityType::Destruction);
    const AugmentViewWithLevels* const augment =
        list.Entries()[1]->GetComponentInChildren<AugmentViewWithLevels>(true);
    ASSERT_NE(augment, nullptr);
    EXPECT_EQ(augment->AugmentType(), AugmentType::FireDamage);
    // Exactly the level reached: unlike the recipe panel, the list adds no pip for a next level.
    EXPECT_EQ(augment->ShownPips(), 2);
}

} // namespace
