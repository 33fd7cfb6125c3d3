// The end-of-run screen: the revive offer after a defeat, the result plaque and the reveal of the
// run's rewards, and the buttons that end the run.

#include "HudTestSupport.h"
#include "core/channels/EventTextOnScreen.h"
#include "core/events/ListenerToken.h"
#include "core/events/PubSubService.h"
#include "core/services/ServicesContainer.h"
#include "core/types/EnemyType.h"
#include "data/augments/AugmentsDataController.h"
#include "data/hub/DataController.h"
#include "data/store/StoreDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/ui/UiDrawList.h"
#include "hero/AddLootRewardEvent.h"
#include "hero/HeroReviveEvent.h"
#include "hud/EndGameUI.h"
#include "online/Advertisement.h"
#include "online/LocalAdProvider.h"
#include "popups/RewardPopUpReward.h"

#include <map>
#include <numeric>
#include <string_view>

using namespace vexium;

namespace {

// The ad tests boot with this reachability. In the fixture's own game, the ad buttons answer with
// the no-internet toast.
constexpr engine::NetworkReachability kOnline = engine::NetworkReachability::ReachableViaLocalAreaNetwork;

// Plays runs to their end through the HUD fixture and reads the end screen by the names of its
// objects. Loot goes in as events while a run is on. After the win or the death, RevealDone waits
// for the plaque, and then the icons and the saved data can be compared.
class EndGameScreenTest : public hud_test::HudTest {
protected:
    EndGameUI& Screen() { return *EndGameUI::I(); }
    // Looked up on each use, because a test may boot a new game in between. The cast holds as long
    // as the local provider is the one installed.
    LocalAdProvider& Ads() { return *dynamic_cast<LocalAdProvider*>(Advertisement::I()->Provider()); }

    void Loot(LootRewardType type, float amount) { PubSubService::Publish(AddLootRewardEvent(type, amount)); }
    // Real time until the reveal has shown the buttons.
    bool RevealDone() {
        // The buttons are the last part of the reveal, so once they show, the icons are complete.
        // The wait ends after 10 seconds with false, which callers turn into a failure instead of
        // a hang.
        return AdvanceUntil([this] { return Shown("ButtonContainer"); }, 10.0);
    }
    // The icons of the last reveal as kind and amount text, in order.
    std::vector<std::pair<RewardTypes, std::string>> Icons() {
        std::vector<std::pair<RewardTypes, std::string>> icons;
        for (const RewardPopUpReward* const icon : Screen().ShownRewards()) {
            icons.emplace_back(icon->Type(), icon->AmountText()->GetText());
        }
        return icons;
    }
    // Shards are shared out among items the test does not choose, so the sum over all weapons,
    // together with the one over all augments, is what can be compared.
    int WeaponShards() {
        int shards = 0;
        for (const WeaponVariant& weapon : WeaponDataController::I()->Progress().WeaponList) {
            shards += weapon.ShardsAmount;
        }
        return shards;
    }
    int AugmentShards() {
        int shards = 0;
        for (const AugmentVariant& augment : AugmentsDataController::I()->Progress().AugmentsList) {
            shards += augment.ShardsAmount;
        }
        return shards;
    }
    // Every augment at its maximum level and every weapon but the Pistol locked, so the Pistol is the
    // only item shards can go to.
    void OnlyThePistolCanTakeShards() {
        // Works on a copy and hands it back through SetProgress, since the controller gives out
        // its progress for reading.
        SaveAugmentDataClass augments = AugmentsDataController::I()->Progress();
        for (AugmentVariant& augment : augments.AugmentsList) {
            augment.Level = augment.MaxLevel;
        }
        AugmentsDataController::I()->SetProgress(augments, true);
        SaveWeaponDataClass weapons = WeaponDataController::I()->Progress();
        for (WeaponVariant& weapon : weapons.WeaponList) {
            // Level 0 means locked and level 1 unlocked. The shard counts go to 0 as well, so what
            // the Pistol holds after a reveal is exactly what that reveal granted.
            weapon.Level = weapon.Type == WeaponType::Pistol ? 1 : 0;
            weapon.ShardsAmount = 0;
        }
        WeaponDataController::I()->SetProgress(weapons, true);
    }
};

TEST_F(EndGameScreenTest, ADefeatOffersOneReviveWithATenSecondCountdownThenThePlaque) {
    StartRun();
    Die();
    EXPECT_TRUE(Shown("EndGameScreen"));
    EXPECT_TRUE(Shown("ReviveOffer"));
    EXPECT_TRUE(Shown("ReviveByAdButton"));
    EXPECT_FALSE(Shown("EndPlaque"));
    // The countdown has ten steps and the first is taken as the offer opens, so the text starts at
    // 9 and the picture at 9/10.
    EXPECT_EQ(TextOf("CountDownText"), "9") << "the first second counts at once";
    EXPECT_FLOAT_EQ(Picture("CountDownImage").FillAmount(), 0.9f);
    EXPECT_EQ(TimeScale(), 0.0f) << "the HUD stops time for the screen";
    EXPECT_EQ(OpenScreens(), 1);
    EXPECT_EQ(Stats().revivesLeft, 0) << "the offer uses the run's revive up";

    // With 9 shown at 0 s, the text reaches 1 at 8 s and 0 at 9 s. The checks stand on both sides
    // of that last change, at 8.95 s and 9.01 s.
    Advance(8.95);
    EXPECT_EQ(TextOf("CountDownText"), "1");
    Advance(0.06);
    EXPECT_EQ(TextOf("CountDownText"), "0");
    EXPECT_FLOAT_EQ(Picture("CountDownImage").FillAmount(), 0.0f);
    // Zero is shown for a full second before the offer closes, so the plaque comes ten seconds
    // after the death and not nine.
    EXPECT_FALSE(Shown("EndPlaque"));
    Advance(1.0);
    EXPECT_TRUE(Shown("EndPlaque"));
    EXPECT_FALSE(Shown("ReviveOffer"));
    EXPECT_EQ(TextOf("HeaderText"), "Defeat");
    EXPECT_EQ(Picture("HeaderImage").SpriteId(), "DefeatHeader");
}

TEST_F(EndGameScreenTest, DecliningGoesStraightToThePlaqueAndASecondDefeatHasNoOffer) {
    StartRun();
    Die();
    ASSERT_TRUE(Click("NoReviveButton"));
    EXPECT_TRUE(Shown("EndPlaque"));
    EXPECT_FALSE(Shown("ReviveOffer"));

    // Revived all the same (as a revive ad would), the next defeat has no revive left.
    GameManager::PlayerRevived();
    EXPECT_FALSE(Shown("EndGameScreen"));
    EXPECT_EQ(TimeScale(), 1.0f);
    // The same run goes on after the revive, and its one revive was used up when the first offer
    // opened, even though that offer was declined.
    Die();
    EXPECT_TRUE(Shown("EndPlaque"));
    EXPECT_FALSE(Shown("ReviveOffer"));
}

TEST_F(EndGameScreenTest, AWaveAlertShownAtTheDeathIsDrawnUnderTheReviveOffer) {
    StartRun();
    // The alert must be raised before the death, so that it is still on screen when the offer
    // opens and the two can be compared.
    Assets().textOnScreen->RaisedEvent({EnemyType::Bluo, "Almost done!"});
    Die();
    ASSERT_TRUE(Shown("SimpleText"));
    ASSERT_TRUE(Shown("ReviveOffer"));
    // The drawing order of the interface: the first drawn is the lowest.
    const auto drawnAt = [this](std::string_view name) {
        const std::vector<engine::UiDrawItem>& items = engine::CollectUiDrawList(World());
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].graphic->GetGameObject().Name() == name) {
                return static_cast<std::ptrdiff_t>(i);
            }
        }
        // A name that is not drawn gives -1, which would pass as being below everything. That is
        // why the alert's position is first checked to be at least 0.
        return std::ptrdiff_t{-1};
    };
    ASSERT_GE(drawnAt("AlertText"), 0);
    EXPECT_LT(drawnAt("AlertText"), drawnAt("RevivePanel"));
    EXPECT_LT(drawnAt("SimpleText"), drawnAt("EndShade"));
}

TEST_F(EndGameScreenTest, NothingOfTheRunsHudIsDrawnOverTheEndScreen) {
    const auto inEndScreen = [](const engine::GameObject& object) {
        // The walk starts at the object itself, so the root of the end screen counts as part of it
        // too.
        for (const engine::Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
            if (t->GetGameObject().Name() == "EndGameScreen") {
                return true;
            }
        }
        return false;
    };
    const struct {
        const char* end;
        bool win;
        const char* shown;
    } cases[] = {{"victory", true, "EndPlaque"}, {"defeat", false, "ReviveOffer"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        StartRun();
        Advance(0.5);
        if (c.win) {
            Win();
        } else {
            Die();
        }
        ASSERT_TRUE(Shown(c.shown));
        const std::vector<engine::UiDrawItem>& items = engine::CollectUiDrawList(World());
        // The size of the list stands for not found, which the assertion after the loop rejects.
        // With several matches the last one drawn is kept.
        std::size_t shade = items.size();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].graphic->GetGameObject().Name() == "EndShade") {
                shade = i;
            }
        }
        ASSERT_LT(shade, items.size());
        bool levelBarDrawn = false;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const engine::GameObject& drawn = items[i].graphic->GetGameObject();
            // Without this the test would also pass if the run's HUD were not drawn at all, as
            // nothing could then lie over the end screen.
            levelBarDrawn = levelBarDrawn || drawn.Name() == "LevelText";
            // Positions are compared within the shade's own layer. Items drawn later on another
            // layer are left out of this check.
            if (i > shade && items[i].layer == items[shade].layer) {
                EXPECT_TRUE(inEndScreen(drawn)) << drawn.Name() << " is drawn over the end screen";
            }
        }
        EXPECT_TRUE(levelBarDrawn) << "the level bar stays on screen, under the end screen";
        // Both cases share one booted game, so the run is ended here before the next StartRun.
        Screen().Continue(false);
        Advance(0.5);
    }
}

TEST_F(EndGameScreenTest, AVictoryShowsThePlaqueWithTheKillsTwiceAndTheBestScore) {
    StartRun();
    // Each raised event stands for one dead enemy. The count then shows up in three places: on
    // both sides of the slash, as the score, and as the best score of a fresh save.
    for (int i = 0; i < 57; ++i) {
        Assets().enemyDied->RaiseEvent(nullptr, {}, 1.0f, {}, {}, {}, false);
    }
    Win();
    EXPECT_FALSE(Shown("ReviveOffer"));
    EXPECT_TRUE(Shown("EndPlaque"));
    EXPECT_EQ(Stats().revivesLeft, 1) << "a win never uses the revive";
    EXPECT_EQ(TextOf("HeaderText"), "Victory");
    EXPECT_EQ(Picture("HeaderImage").SpriteId(), "VictoryHeader");
    EXPECT_EQ(TextOf("ScoreOutOffText"), "57/57");
    EXPECT_EQ(TextOf("ScoreText"), "57");
    EXPECT_EQ(TextOf("BestScoreText"), "Best: 57");
    // The clock does not cut off the fraction, as 5.5 s would then read 00:05.
    EXPECT_EQ(TextOf("TimeText"), "00:06") << "the run clock at the end: 5.5 s of delays after the start";
    // The win and lose parts belong to the reveal and are hidden at first, so they can be checked
    // only after it has run.
    ASSERT_TRUE(RevealDone());
    EXPECT_TRUE(Shown("WinUI"));
    EXPECT_FALSE(Shown("LoseUI"));
}

TEST_F(EndGameScreenTest, ThePlaqueRevealsItsPartsInTurnInRealTime) {
    StartRun();
    Die();
    ASSERT_TRUE(Click("NoReviveButton"));
    const char* const parts[] = {"Header", "LoseUI", "RewardsObj", "TimeObj", "ButtonContainer"};
    for (const char* part : parts) {
        EXPECT_FALSE(Shown(part)) << part;
    }
    // The parts follow each other 0.15 s apart. The checks at 0.16, 0.31 and 0.46 s each fall just
    // after one step and well before the next.
    Advance(0.16);
    EXPECT_TRUE(Shown("Header"));
    EXPECT_FALSE(Shown("LoseUI"));
    Advance(0.15);
    EXPECT_TRUE(Shown("LoseUI"));
    EXPECT_FALSE(Shown("WinUI"));
    Advance(0.15);
    EXPECT_TRUE(Shown("RewardsObj"));
    EXPECT_TRUE(Shown("TimeObj")) << "no rewards: the time follows at once";
    EXPECT_FALSE(Shown("ButtonContainer"));
    // The buttons come later than the other parts, so this wait is longer. Time is stopped during
    // all of it, which shows that the reveal does not run on game time.
    Advance(0.6);
    EXPECT_TRUE(Shown("ButtonContainer")) << "below account level 4 there is no piggy bank";
    EXPECT_FALSE(Shown("PiggyBankPanel"));
    EXPECT_EQ(TimeScale(), 0.0f);
}

TEST_F(EndGameScreenTest, TheRevealGrantsTheShardsAndShowsWhatTheMenuWillPay) {
    // Level 6 is high enough for both the vexium icon and the piggy bank, so the whole order of
    // icons can be checked.
    Run().SetAccountLevel(6);
    const int coinsBefore = Run().Coins();
    const int shardsBefore = WeaponShards() + AugmentShards();
    StartRun();
    Loot(LootRewardType::Gold, 1000.0f);
    Loot(LootRewardType::Gold, 234.6f);
    Loot(LootRewardType::Vexium, 7.0f);
    Loot(LootRewardType::Shards, 3.0f);
    Loot(LootRewardType::Experience, 150.0f);
    // The magnet gets no icon: the last three icons are coins, experience and vexiums, and those
    // before them are shards.
    Loot(LootRewardType::Magnet, 1.0f);
    Win();
    ASSERT_TRUE(RevealDone());

    const auto icons = Icons();
    // This must stop the test, because the size is unsigned and taking 3 from a shorter list would
    // wrap round to a huge index.
    ASSERT_GE(icons.size(), 4u);
    const std::size_t shardIcons = icons.size() - 3;
    EXPECT_GE(shardIcons, 1u);
    EXPECT_LE(shardIcons, 2u) << "three shards fall into two parts";
    // Gold is added up before the fraction is dropped: 1000 + 234.6 gives 1234.6, shown as 1234,
    // and the menu pays the same number later.
    EXPECT_EQ(icons[shardIcons], std::make_pair(RewardTypes::Coins, std::string("x1234")));
    EXPECT_EQ(icons[shardIcons + 1], std::make_pair(RewardTypes::Experience, std::string("x150")));
    EXPECT_EQ(icons[shardIcons + 2], std::make_pair(RewardTypes::Vexiums, std::string("x7")));
    EXPECT_EQ(WeaponShards() + AugmentShards(), shardsBefore + 3) << "the shards are granted on the screen";
    EXPECT_EQ(Run().Coins(), coinsBefore) << "coins are paid when the run is cleared";
    EXPECT_TRUE(Shown("PiggyBankPanel"));
    EXPECT_EQ(TextOf("PiggyLevelText"),
              "Level " + std::to_string(DataController::I()->Progress().PiggyBankLevel));

    ASSERT_TRUE(Click("ContinueButton"));
    EXPECT_EQ(Run().Session().ActiveSceneName(), "Menu");
    EXPECT_EQ(Run().Coins(), coinsBefore + 1234);
    // Coins and shards are paid at different moments. The shards came during the reveal, so
    // leaving for the menu must not add the 3 a second time.
    EXPECT_EQ(WeaponShards() + AugmentShards(), shardsBefore + 3) << "and nowhere else";
    EXPECT_FALSE(Shown("EndGameScreen"));
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(EndGameScreenTest, WhatTheRevealShowsFollowsTheAccountLevelAndTheExperienceBoost) {
    struct Case {
        int accountLevel;
        bool boost;
        bool vexiumShown;
        const char* experience;
    };
    // Level 5 against 6 marks where vexiums start to be shown, and the boost turns 150 experience
    // into 300. Level 4 is the lowest with a piggy bank.
    const Case cases[] = {
        {4, false, false, "x150"},
        {5, true, false, "x300"},
        {6, false, true, "x150"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accountLevel);
        // A new game for each case, so that neither the account level nor the boost carries over
        // from the case before.
        Boot(save_test::kOffline);
        Run().SetAccountLevel(c.accountLevel);
        if (c.boost) {
            StoreDataController::I()->SetThirdDailyShopItemBought();
        }
        StartRun();
        Loot(LootRewardType::Vexium, 5.0f);
        Loot(LootRewardType::Experience, 150.0f);
        Win();
        ASSERT_TRUE(RevealDone());
        std::map<RewardTypes, std::string> shown;
        for (const auto& [type, text] : Icons()) {
            shown[type] = text;
        }
        // Indexing puts in an empty text when the icon is missing, which fails the comparison. The
        // vexium check asks with contains instead, since indexing would itself create the entry.
        EXPECT_EQ(shown[RewardTypes::Experience], c.experience);
        EXPECT_EQ(shown.contains(RewardTypes::Vexiums), c.vexiumShown);
        EXPECT_TRUE(Shown("PiggyBankPanel")) << "the piggy bank from level 4 on";
    }
}

TEST_F(EndGameScreenTest, NoMoreThanEightShardsAreSharedOut) {
    StartRun();
    const int before = WeaponShards() + AugmentShards();
    Loot(LootRewardType::Shards, 12.0f);
    Win();
    ASSERT_TRUE(RevealDone());
    // Of 12 shards collected 8 are granted, and the numbers on the icons must add up to the same
    // 8, so the limit holds for the display and for the saved data alike.
    EXPECT_EQ(WeaponShards() + AugmentShards(), before + 8);
    int shown = 0;
    for (const RewardPopUpReward* const icon : Screen().ShownRewards()) {
        // The amount text starts with an x, so the number is read from the second character on: x4
        // gives 4.
        shown += std::stoi(icon->AmountText()->GetText().substr(1));
    }
    EXPECT_EQ(shown, 8);
}

TEST_F(EndGameScreenTest, WithThePistolTheOnlyCandidateItTakesTheFirstPartAndTheRestIsDropped) {
    OnlyThePistolCanTakeShards();
    StartRun();
    Loot(LootRewardType::Shards, 8.0f);
    Win();
    ASSERT_TRUE(RevealDone());
    const auto icons = Icons();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].first, RewardTypes::ShardWeaponPistol);
    // How many parts the 8 shards fall into is not fixed, so the size is read from the icon. With
    // two parts it is 4, with more it is smaller, and the other parts find no item to go to.
    const int part = std::stoi(icons[0].second.substr(1));
    EXPECT_LE(part, 4) << "one part of at least two";
    EXPECT_EQ(WeaponDataController::I()->GetWeaponByType(WeaponType::Pistol).ShardsAmount, part);
}

TEST_F(EndGameScreenTest, BadRewardDataIsLoggedAndSkippedAndTheButtonsStillCome) {
    // A loot kind the screen does not know, and a saved weapon name that has no shard kind.
    OnlyThePistolCanTakeShards();
    SaveWeaponDataClass weapons = WeaponDataController::I()->Progress();
    // The first weapon in the list has to be the Pistol, as it alone can take shards here. Only
    // then does the changed name meet the reveal.
    weapons.WeaponList[0].Name = "Old Pistol";
    WeaponDataController::I()->SetProgress(weapons, true);
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    StartRun();
    Loot(static_cast<LootRewardType>(42), 3.0f);
    Loot(LootRewardType::Shards, 2.0f);
    Loot(LootRewardType::Gold, 10.0f);
    Win();
    ASSERT_TRUE(RevealDone()) << "the player is not stuck on the plaque";
    // The gold was reported after both bad entries, so its icon shows that the reveal carries on
    // past them.
    EXPECT_EQ(Icons(), (std::vector<std::pair<RewardTypes, std::string>>{{RewardTypes::Coins, "x10"}}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Wrong: LootRewardType: 42"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Type: Old Pistol"));
    // A part whose icon can't be made is not granted either, so the screen and the saved data
    // still agree.
    EXPECT_EQ(WeaponDataController::I()->GetWeaponByType(WeaponType::Pistol).ShardsAmount, 0);
}

TEST_F(EndGameScreenTest, EachRevealBuildsNewIconsAndLetsTheOldOnesGo) {
    const std::size_t objectsBefore = World().ObjectCount();
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        StartRun();
        Loot(LootRewardType::Gold, 5.0f);
        Loot(LootRewardType::Experience, 5.0f);
        Win();
        ASSERT_TRUE(RevealDone());
        // Two icons after each of the three runs. If the old ones were kept in the list, the count
        // would go 2, 4, 6.
        EXPECT_EQ(Screen().ShownRewards().size(), 2u);
        ASSERT_TRUE(Click("ContinueButton"));
        Advance(0.1);
    }
    // One run's icons at most stay in the world (a new reveal lets the old ones go), beside what a
    // run itself leaves behind.
    StartRun();
    Win();
    ASSERT_TRUE(RevealDone());
    EXPECT_TRUE(Screen().ShownRewards().empty());
    // A limit and not an exact count, because the runs leave some objects of their own behind. The
    // last run has no rewards, so its reveal adds no icons.
    EXPECT_LE(World().ObjectCount(), objectsBefore + 40);
}

TEST_F(EndGameScreenTest, TheDoubleCoinsAdDoublesOnlyWhenWatchedToTheEnd) {
    struct Case {
        LocalAdProvider::Ending ending;
        int coins;
    };
    // The run collects 100 gold. Watching to the end pays 200, and closing early still pays the
    // plain 100, so a broken-off ad costs the player nothing.
    const Case cases[] = {{LocalAdProvider::Ending::Rewarded, 200},
                          {LocalAdProvider::Ending::ClosedEarly, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ending));
        Boot(kOnline);
        // Set after Boot, so that it reaches the provider of the game just started.
        Ads().SetEnding(c.ending);
        const int before = Run().Coins();
        StartRun();
        Loot(LootRewardType::Gold, 100.0f);
        Win();
        ASSERT_TRUE(RevealDone());
        ASSERT_TRUE(Click("DoubleCoinsButton"));
        EXPECT_TRUE(Shown("ConnectionScreen")) << "the overlay covers the screen while the ad plays";
        // The small extra time carries the test past the end of the ad, where its answer arrives
        // and the run is closed.
        Advance(LocalAdProvider::DefaultPlaySeconds + 0.05);
        EXPECT_EQ(Run().Session().ActiveSceneName(), "Menu") << "the run ends either way";
        EXPECT_EQ(Run().Coins(), before + c.coins);
        EXPECT_FALSE(Shown("ConnectionScreen"));
    }
}

TEST_F(EndGameScreenTest, WithoutInternetTheAdButtonsShowTheToastAndTheScreenGoesOn) {
    StartRun();
    Die();
    ASSERT_TRUE(Click("ReviveByAdButton"));
    EXPECT_TRUE(Shown("Toast"));
    EXPECT_EQ(TextOf("Toast"), "No internet connection!<br>Please try again later.");
    EXPECT_FALSE(Shown("ConnectionScreen"));
    // With no ad to wait for, the countdown must not be held, or the player would be left on an
    // offer that does not end.
    EXPECT_FALSE(Screen().IsCountdownHolding());
    Advance(1.0);
    EXPECT_EQ(TextOf("CountDownText"), "8") << "the countdown runs on";
    Advance(1.6);
    EXPECT_FALSE(Shown("Toast")) << "the toast fades out after a second and a half";

    ASSERT_TRUE(Click("NoReviveButton"));
    ASSERT_TRUE(RevealDone());
    ASSERT_TRUE(Click("DoubleCoinsButton"));
    EXPECT_TRUE(Shown("Toast"));
    EXPECT_TRUE(Shown("EndPlaque")) << "the run waits on the plaque";
    // Unlike an ad closed early, a missing connection does not end the run, so the player can
    // still choose another button.
    EXPECT_EQ(Run().Session().ActiveSceneName(), "Gameplay");
}

TEST_F(EndGameScreenTest, TheReviveAdHoldsTheCountdownAndARewardedAdRevivesTheHero) {
    Boot(kOnline);
    int revives = 0;
    // The listener goes with the world.
    const ListenerToken token(World().CreateGameObject("ReviveCounter"));
    PubSubService::RegisterListener<HeroReviveEvent>(token, [&revives] { ++revives; });
    StartRun();
    Die();
    Advance(2.0);
    ASSERT_EQ(TextOf("CountDownText"), "7");
    ASSERT_TRUE(Click("ReviveByAdButton"));
    EXPECT_TRUE(Screen().IsCountdownHolding());
    EXPECT_TRUE(Shown("ConnectionScreen"));
    // The checks stand 0.1 s before the end of the ad and 0.05 s after it, so the revive is tied
    // to the ad finishing and not to the click.
    Advance(LocalAdProvider::DefaultPlaySeconds - 0.1);
    EXPECT_EQ(TextOf("CountDownText"), "7") << "held at its second while the ad plays";
    EXPECT_EQ(revives, 0);
    Advance(0.15);
    EXPECT_EQ(revives, 1);
    // The order matters: the loss is recorded first and the revive comes after it, with no second
    // start, so the same run continues.
    EXPECT_EQ(Journal(), std::vector<std::string>({"start", "lose", "revived"}));
    EXPECT_FALSE(Shown("EndGameScreen"));
    EXPECT_FALSE(Shown("ConnectionScreen"));
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(OpenScreens(), 0);
    EXPECT_TRUE(GameManager::GetGameStatus()) << "the run goes on";
    // A watched revive ad raises two saved counters, its own and the total of rewarded videos, by
    // one each.
    EXPECT_EQ(DataController::I()->Progress().RvRevive, 1);
    EXPECT_EQ(DataController::I()->Progress().TotalRewardedVideosWatched, 1);

    Die();
    EXPECT_TRUE(Shown("EndPlaque")) << "one revive per run";
}

TEST_F(EndGameScreenTest, AReviveAdNotWatchedToTheEndShowsThePlaqueWithTheRunStillStopped) {
    struct Case {
        LocalAdProvider::Ending ending;
        // Seconds from the request to the answer.
        double answer;
        // The text tells the two kinds of failure apart: an ad that began or should have been
        // shown, and one that was not ready to begin with.
        std::string_view toast;
    };
    const Case cases[] = {
        {LocalAdProvider::Ending::ClosedEarly, LocalAdProvider::DefaultPlaySeconds,
         Advertisement::SomethingWentWrongText},
        {LocalAdProvider::Ending::ShowFailed, LocalAdProvider::DefaultPlaySeconds,
         Advertisement::SomethingWentWrongText},
        {LocalAdProvider::Ending::NotReady, 0.0, Advertisement::AdNotReadyText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ending));
        Boot(kOnline);
        Ads().SetEnding(c.ending);
        StartRun();
        Die();
        ASSERT_TRUE(Click("ReviveByAdButton"));
        // An ad that is not ready answers at once, so that case waits just 0.05 s, while the other
        // two wait out the playing time first.
        Advance(c.answer + 0.05);
        EXPECT_TRUE(Shown("EndPlaque"));
        EXPECT_FALSE(Shown("ReviveOffer"));
        EXPECT_TRUE(Shown("Toast"));
        EXPECT_EQ(TextOf("Toast"), c.toast);
        EXPECT_EQ(TimeScale(), 0.0f) << "nothing moves behind the plaque";
        EXPECT_EQ(OpenScreens(), 1);
        // An ad that brought no reward is not counted, and the journal below ends with the loss,
        // so no revive was recorded.
        EXPECT_EQ(DataController::I()->Progress().RvRevive, 0);
        EXPECT_TRUE(Journal() == std::vector<std::string>({"start", "lose"}));
    }
}

} // namespace
