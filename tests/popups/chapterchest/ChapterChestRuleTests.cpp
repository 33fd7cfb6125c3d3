// The chapter chest's claimable rule on a small track: which chest is current for a claimed count
// (clamped to the track), the kill-score chest at its threshold, the chapter-clear chest by the open
// locations, and the last chest that never opens.

#include "popups/chapterchest/ChapterChestRule.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace vexium;

namespace {

// Builds small chest tracks in memory and asks ChapterChestRule for the index of the current chest
// and whether that chest can be claimed. The RuleCase rows feed a claimed count, a number of open
// locations and two best scores through one parameterized test, with no booted game. Separate
// tests cover a chapter that has no location and a track that has no chests.
ChapterChestItem KillChest(int chapter, int kills) {
    ChapterChestItem item;
    item.chapterNumber = chapter;
    item.amountToKill = kills;
    return item;
}

ChapterChestItem ClearChest(int chapter) {
    ChapterChestItem item;
    item.chapterNumber = chapter;
    item.isLastOneInChapter = true;
    return item;
}

// Four chests: 40 kills in chapter 1, clear chapter 1, 150 kills in chapter 2, 10 kills in chapter 2.
ChapterChestSO FourChests() {
    ChapterChestSO track;
    track.chapterChestItems = {KillChest(1, 40), ClearChest(1), KillChest(2, 150), KillChest(2, 10)};
    return track;
}

struct RuleCase {
    const char* name;
    int claimed;
    int openLocations;
    int bestScore1;
    int bestScore2;
    int currentIndex;
    bool claimable;
};

std::ostream& operator<<(std::ostream& out, const RuleCase& rule) {
    return out << rule.name;
}

class ChapterChestRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ChapterChestRuleTest, PicksTheCurrentChestAndTellsWhetherItOpens) {
    const RuleCase& rule = GetParam();
    const ChapterChestSO track = FourChests();
    std::vector<LocationDataClass> locations(3);
    // Chapters are numbered from 1 and locations are indexed from 0, so locations[0] carries the
    // score that chapter 1's chests are measured against.
    locations[0].BestScore = rule.bestScore1;
    locations[1].BestScore = rule.bestScore2;

    EXPECT_EQ(ChapterChestRule::CurrentIndex(track, rule.claimed), rule.currentIndex);
    EXPECT_EQ(ChapterChestRule::IsClaimable(track, rule.claimed, rule.openLocations, locations),
              rule.claimable);
}

// The scores of the other chapter are set high in the refusing rows: with 149 kills in chapter 2,
// chapter 1 holds 999, so a rule that read the wrong location would fail. The last chest asks for
// 10 kills and gets 999, so its position alone keeps it shut.
INSTANTIATE_TEST_SUITE_P(
    FourChests, ChapterChestRuleTest,
    ::testing::Values(RuleCase{"nothing claimed, 40 of 40 kills", 0, 1, 40, 0, 0, true},
                      RuleCase{"nothing claimed, 39 of 40 kills", 0, 1, 39, 0, 0, false},
                      RuleCase{"a negative count reads as none", -3, 1, 40, 0, 0, true},
                      RuleCase{"chapter 1 cleared: two locations open", 1, 2, 0, 0, 1, true},
                      RuleCase{"chapter 1 not cleared: one location open", 1, 1, 999, 999, 1, false},
                      RuleCase{"150 kills in chapter 2", 2, 2, 0, 150, 2, true},
                      RuleCase{"149 kills in chapter 2", 2, 2, 999, 149, 2, false},
                      RuleCase{"the last chest never opens", 3, 3, 999, 999, 3, false},
                      RuleCase{"more claims than chests show the last", 7, 3, 999, 999, 3, false}),
    [](const ::testing::TestParamInfo<RuleCase>& param) { return "Case" + std::to_string(param.index); });

TEST(ChapterChestRule, AChapterWithoutALocationNeverOpens) {
    ChapterChestSO track;
    // Chapter 4 has no entry among the two locations. The second chest keeps the first from being
    // the last of the track, which would refuse it for another reason.
    track.chapterChestItems = {KillChest(4, 1), KillChest(1, 1)};
    const std::vector<LocationDataClass> locations(2);
    EXPECT_FALSE(ChapterChestRule::IsClaimable(track, 0, 9, locations));
}

TEST(ChapterChestRule, AnEmptyTrackHasNothingToClaim) {
    const ChapterChestSO track;
    EXPECT_EQ(ChapterChestRule::CurrentIndex(track, 5), 0);
    EXPECT_FALSE(ChapterChestRule::IsClaimable(track, 0, 9, {}));
}

} // namespace
