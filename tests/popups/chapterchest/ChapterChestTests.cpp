// The chapter-chest popup in a booted game on the shipped track: the track's chests in the carousel,
// the current chest's texts, rewards and claim button, a claim by click (counted before the rewards
// are collected, credited silently on collect), the carousel on the current chest, claims beyond the
// track, and the rule the home page reads.

#include "data/hub/DataController.h"
#include "engine/platform/Log.h"
#include "engine/ui/UiQueries.h"
#include "flow/RunTestSupport.h"
#include "popups/RewardPopUpController.h"
#include "popups/chapterchest/ChapterChest.h"
#include "popups/chapterchest/ChapterChestRule.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace vexium;

namespace {

// Boots a game in a temporary folder for each test and drives the chapter-chest popup through its
// component and through UI objects found by name. Scores are submitted to the location data and
// claims to DataController; the tests then check that the popup, its carousel and ChapterChestRule
// agree on the current chest. A claim by click passes on to the reward popup, whose collect button
// credits the coins.
class ChapterChestTest : public ::testing::Test {
protected:
    void SetUp() override {
        session_.emplace(folder_.Path());
        ASSERT_TRUE(session_->Booted());
        chest_ = World().FindObjectOfType<ChapterChest>(true);
        ASSERT_NE(chest_, nullptr);
        ASSERT_NE(Track(), nullptr);
    }
    // Ends the game while the folder and the log capture still exist. chest_ points into that
    // game's world and must not be used after this.
    void TearDown() override { session_.reset(); }

    engine::World& World() { return session_->World(); }
    const ChapterChestSO* Track() { return session_->Locations().GetChapterChestSO().get(); }
    const ChapterChestItem& Chest(int index) {
        // The checked access throws on an index past the end, so a track shorter than a test
        // expects fails there instead of reading beyond the vector.
        return Track()->chapterChestItems.at(static_cast<std::size_t>(index));
    }
    int Claimed() { return DataController::I()->Progress().ClaimedChestChapters; }
    bool Shown(const char* name) { return session_->Session().Shown(name); }
    // Returns a marker when no such text is found, so a comparison with the expected words fails
    // readably instead of following a null pointer.
    std::string Text(const char* name) {
        const engine::Text* const text = engine::FindUi<engine::Text>(World(), name);
        return text != nullptr ? text->GetText() : "<hidden>";
    }
    engine::SnapScroll& Carousel() {
        return *engine::FindUi<engine::SnapScroll>(World(), "ChapterChestTrack");
    }
    // Raises the claimed count directly in the data, past the popup and its rewards. The tests
    // call it before Show, so that the popup opens on the new count.
    void ClaimTimes(int times) {
        for (int i = 0; i < times; ++i) {
            DataController::I()->SubmitChapterChestClaimed();
        }
    }

    save_test::TempFolder folder_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
    std::optional<run_test::RunSession> session_;
    ChapterChest* chest_ = nullptr;
};

TEST_F(ChapterChestTest, TheTrackShowsEveryChestAndTheFirstAsksForItsKills) {
    // The expected texts below depend on the shipped track starting with a kill chest followed by
    // a chapter-clear chest; other data stops the test here.
    ASSERT_FALSE(Chest(0).isLastOneInChapter);
    ASSERT_TRUE(Chest(1).isLastOneInChapter);
    chest_->Show();
    World().Step(1.0 / 60.0);

    ASSERT_EQ(Carousel().PanelCount(), static_cast<int>(Track()->chapterChestItems.size()));
    const auto itemTexts = [this](int index) {
        const engine::Transform& item = Carousel().Panel(index)->GetGameObject().GetTransform();
        return item.Find("ChapterRewardItemDescription")
                   ->GetGameObject()
                   .GetComponent<engine::Text>()
                   ->GetText() +
               " / " +
               item.Find("ChapterRewardItemChapter")->GetGameObject().GetComponent<engine::Text>()->GetText();
    };
    EXPECT_EQ(itemTexts(0), std::to_string(Chest(0).amountToKill) + " kills / Ch. 1");
    EXPECT_EQ(itemTexts(1), "Clear / Ch. 1");

    const std::string kills = std::to_string(Chest(0).amountToKill);
    EXPECT_EQ(chest_->CurrentChestIndex(), 0);
    EXPECT_EQ(Text("ChapterChestDescription"), "Kill more than " + kills + " enemies");
    EXPECT_EQ(Text("ChapterChestCondition"), "Kill more than " + kills + " enemies to claim");
    EXPECT_FALSE(Shown("ChapterChestClaimButton"));
    EXPECT_EQ(chest_->ShownRewards().size(), Chest(0).reward.size());
    EXPECT_FALSE(ChapterChestRule::IsCurrentClaimable());
}

TEST_F(ChapterChestTest, AClaimByClickCountsTheChestAtOnceAndCreditsItsRewardsSilentlyOnCollect) {
    // The score equals the chest's amount exactly, which is already enough to claim it.
    session_->Locations().SubmitLocationBestScore(Chest(0).amountToKill);
    EXPECT_TRUE(ChapterChestRule::IsCurrentClaimable());
    chest_->Show();
    ASSERT_TRUE(Shown("ChapterChestClaimButton"));
    EXPECT_FALSE(Shown("ChapterChestCondition"));
    // The final check compares coins with the first reward's amount, so it holds only if that
    // reward is coins.
    ASSERT_EQ(Chest(0).reward.front().type, RewardTypes::Coins);
    // Read before the claim, so that the difference after collecting is the credit of this chest.
    const int coins = session_->Coins();

    ASSERT_TRUE(engine::ClickButton(World(), "ChapterChestClaimButton"));
    // The count moves on the click itself, so a chest whose reward popup is still open is already
    // spent and cannot be claimed twice.
    EXPECT_EQ(Claimed(), 1) << "counted before the rewards are collected";
    RewardPopUpController& popup = *RewardPopUpController::I();
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_TRUE(popup.IsSilent());
    EXPECT_EQ(popup.Rewards(), Chest(0).reward);
    // The next chest is current behind the reward popup: chapter 1 is not cleared yet.
    EXPECT_EQ(chest_->CurrentChestIndex(), 1);
    EXPECT_TRUE(Shown("ChapterChestPanel"));
    EXPECT_EQ(Text("ChapterChestDescription"), "Clear Ch. 1");
    EXPECT_EQ(Text("ChapterChestCondition"), "Clear Ch. 1 to claim");
    EXPECT_EQ(Carousel().TargetPanel(), 1);

    ASSERT_TRUE(engine::ClickButton(World(), "CollectButton"));
    EXPECT_EQ(session_->Coins(), coins + Chest(0).reward.front().amount);
}

TEST_F(ChapterChestTest, OpeningPlacesTheCarouselOnTheCurrentChestAndExtraClaimsShowTheLast) {
    // Three claims cover indexes 0 to 2, which makes index 3 the current chest.
    ClaimTimes(3);
    chest_->Show();
    World().Step(1.0 / 60.0);
    EXPECT_EQ(Carousel().TargetPanel(), 3);
    // The current panel already equals the target after one frame and nothing is moving, so
    // opening places the carousel directly instead of scrolling it from the first chest.
    EXPECT_EQ(Carousel().CurrentPanel(), 3);
    EXPECT_FALSE(Carousel().IsMoving());
    ASSERT_TRUE(engine::ClickButton(World(), "ChapterChestCloseButton"));
    EXPECT_FALSE(Shown("ChapterChest"));

    const int last = static_cast<int>(Track()->chapterChestItems.size()) - 1;
    // These claims add to the three above, so the count becomes last + 8, well past the track, and
    // the current index is clamped to last.
    ClaimTimes(last + 5);
    chest_->Show();
    EXPECT_EQ(chest_->CurrentChestIndex(), last);
    EXPECT_FALSE(Shown("ChapterChestClaimButton"));
    EXPECT_TRUE(Shown("ChapterChestCondition"));
    EXPECT_FALSE(ChapterChestRule::IsCurrentClaimable());
}

} // namespace
