/*
 * Checks the reel of augments that a lucky train opens: how long its strip is, how often it turns,
 * and what the winner does to the run. Opening is done by publishing an event with the augments
 * and a completion callback. The reel then stops time and blocks input, frees input for its
 * button, spins, gives the winner to the run and closes. The strip is also filled directly,
 * without opening the reel.
 */
#include "rewards/LevelUpRun.h"

#include "core/events/PubSubService.h"
#include "data/augments/AugmentsDataController.h"
#include "engine/ui/UiQueries.h"
#include "rewards/LuckyTrainActivatedEvent.h"
#include "rewards/LuckyTrainScreenControl.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace vexium;

namespace {

TEST(LuckyTrainReel, EveryStripSpinsAtLeastOnceHoweverLongItIs) {
    // 7 / 2 = 3.5 goes to the even 4, and 7 / 14 = 0.5 goes to the even 0, which is then raised to
    // 1, as for every longer strip. Zero cells must give 1 too, without dividing by zero.
    struct Case {
        int cells;
        int circles;
    };
    // 7 / cells to the nearest whole number, halves to the even one.
    for (const Case c :
         {Case{6, 1}, Case{12, 1}, Case{2, 4}, Case{14, 1}, Case{15, 1}, Case{30, 1}, Case{0, 1}}) {
        EXPECT_EQ(LuckyTrainScreenControl::CirclesFor(c.cells), c.circles) << c.cells << " cells";
    }
}

class LuckyTrainReelTest : public levelup_test::LevelUpRun {
protected:
    void SetUp() override {
        LevelUpRun::SetUp();
        StartRun();
    }

    LuckyTrainScreenControl& Reel() { return Find<LuckyTrainScreenControl>(); }
    std::vector<AugmentVariant> Variants(const std::vector<AugmentType>& types) {
        std::vector<AugmentVariant> variants;
        for (const AugmentType type : types) {
            // The lookup goes through the shared augment data, so it works only once the base
            // SetUp has run.
            variants.push_back(AugmentsDataController::I()->GetAugmentByType(type));
        }
        return variants;
    }
    void Open(const std::vector<AugmentType>& types) {
        PubSubService::Publish(LuckyTrainActivatedEvent(Variants(types), [this] { ++completed_; }));
    }
    std::map<AugmentType, int> CellsByType() {
        std::map<AugmentType, int> cells;
        for (const auto& cell : Reel().SpawnedCells()) {
            ++cells[cell->AugmentVariantCache().Type];
        }
        return cells;
    }

    // How many times the reel has told its opener that it is done; it should be exactly one per
    // opening.
    int completed_ = 0;
};

TEST_F(LuckyTrainReelTest, AStripRepeatsEachAugmentSixTimesForTwoAndThreeTimesForMoreAndEndsWithItsStart) {
    struct Case {
        std::vector<AugmentType> augments;
        int copies;
    };
    // With the four closing cells the strips are 2 * 6 + 4 = 16, 3 * 3 + 4 = 13 and 1 * 6 + 4 = 10
    // cells long. All three fill the same reel, so each filling must replace the one before.
    const Case cases[] = {
        {{AugmentType::Ricochet, AugmentType::Waiver}, 6},
        {{AugmentType::Ricochet, AugmentType::Waiver, AugmentType::FireDamage}, 3},
        {{AugmentType::Ricochet}, 6},
    };
    for (const Case& c : cases) {
        Reel().FillAugmentsCells(Variants(c.augments));
        const auto& cells = Reel().SpawnedCells();
        ASSERT_EQ(cells.size(), c.augments.size() * static_cast<std::size_t>(c.copies) + 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(cells[cells.size() - 4 + i]->AugmentVariantCache().Type,
                      cells[i]->AugmentVariantCache().Type)
                << "the end copies the start";
        }
        // Filling also puts the strip back at its starting offset.
        EXPECT_FLOAT_EQ(Reel().StripX(), LuckyTrainScreenControl::DefaultRectOffset);
        Advance(0.02);
    }
}

TEST_F(LuckyTrainReelTest, TheSpinLandsOnACellWhoseAugmentJoinsTheRunAtLevelOneAndGivesThePauseBack) {
    const std::vector<AugmentType> augments{AugmentType::Ricochet, AugmentType::Waiver,
                                            AugmentType::FireDamage, AugmentType::IceRounds,
                                            AugmentType::BoneBreaker};
    activated.clear();
    Open(augments);
    EXPECT_TRUE(Reel().IsOpen());
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_TRUE(Blocker().IsBlocking());
    // Input stays blocked while the reel opens. The button can be pressed only after that.
    Advance(2.1);
    EXPECT_FALSE(Blocker().IsBlocking());
    ASSERT_TRUE(engine::ClickButton(World(), "ActivateLuckyTrainButton"));
    // The longest spin: the fast part, the slow-down, the landing and the winner's pulse.
    for (int i = 0; i < 20 && Reel().IsOpen(); ++i) {
        Advance(0.5);
    }
    EXPECT_FALSE(Reel().IsOpen()) << "five augments spin too (the fast part counts once)";
    EXPECT_EQ(completed_, 1);
    ASSERT_EQ(activated.size(), 1u);
    // The winner is random, so the test asks only that it is one of the five offered.
    EXPECT_NE(std::find(augments.begin(), augments.end(), activated.front()), augments.end());
    EXPECT_EQ(Counter().GetAugmentLevel(activated.front()), 1) << "the winner joins the run at level 1";
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(Blocker().IsBlocking());
}

TEST_F(LuckyTrainReelTest, AnAugmentAlreadyInTheRunKeepsItsLevel) {
    RaiseTo(AugmentType::Waiver, 2);
    activated.clear();
    // A single augment makes the winner certain.
    Open({AugmentType::Waiver});
    Advance(2.1);
    ASSERT_TRUE(engine::ClickButton(World(), "ActivateLuckyTrainButton"));
    for (int i = 0; i < 20 && Reel().IsOpen(); ++i) {
        Advance(0.5);
    }
    ASSERT_FALSE(Reel().IsOpen());
    EXPECT_EQ(activated, std::vector<AugmentType>{AugmentType::Waiver});
    // The winner is still announced, but its level is neither reset to 1 nor raised to 3.
    EXPECT_EQ(Counter().GetAugmentLevel(AugmentType::Waiver), 2);
}

TEST_F(LuckyTrainReelTest, ATrainWithoutAugmentsDoesNotOpenAndDoesNotKeepItsCallerWaiting) {
    Open({});
    EXPECT_FALSE(Reel().IsOpen());
    // The callback comes even though nothing opened; a caller that waits for it would otherwise
    // never go on.
    EXPECT_EQ(completed_, 1);
    EXPECT_EQ(TimeScale(), 1.0f);
}

} // namespace
