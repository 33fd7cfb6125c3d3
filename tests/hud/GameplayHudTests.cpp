// The HUD of a run: its counters, the wave counter, the run clock and the Treasure Hunter
// countdown, as a player sees them.

#include "HudTestSupport.h"
#include "core/channels/EventEnemyDied.h"
#include "core/channels/EventGainCoins.h"
#include "enemies/spawning/EnemySpawnSystem.h"
#include "hud/GameplayUI.h"

#include <cmath>

using namespace vexium;

namespace {

// Drives the HUD through the game's own event channels, so a test sets exact numbers of kills and
// coins without having to spawn an enemy or a coin. Results are read back as label texts, or from
// GameplayUI for the clock strings.
class GameplayHudTest : public hud_test::HudTest {
protected:
    void Kill() { Assets().enemyDied->RaiseEvent(nullptr, {}, 1.0f, {}, {}, {}, false); }
    void PickCoins(int coins) { Assets().gainCoinsEvent->RaisedEvent(coins); }
    // The search takes in inactive objects, because the HUD is hidden between runs. The result is
    // dereferenced unchecked, so the game must be booted first.
    const GameplayUI& Hud() { return *World().FindObjectOfType<GameplayUI>(true); }
};

TEST_F(GameplayHudTest, TheHudIsHiddenBetweenRunsAndANewRunStartsAtZeroWithTheWaveCounter) {
    EXPECT_FALSE(Shown("Gameplay"));
    EXPECT_FALSE(Shown("Joystick"));

    StartRun();
    EXPECT_TRUE(Shown("Gameplay"));
    EXPECT_EQ(TextOf("KillsText"), "0");
    EXPECT_EQ(TextOf("CoinsText"), "0");
    EXPECT_TRUE(Shown("WaveObject"));
    EXPECT_FALSE(Shown("TimerObject"));
    EXPECT_FALSE(Shown("PauseMenu"));
    EXPECT_FALSE(Shown("EndGameScreen"));

    // The wave event is invoked by hand, so the label is tested apart from the spawning: the
    // arguments 1 and 6 become "1/6".
    EnemySpawnSystem::CurrentWaveEvent().Invoke(1, 6);
    EXPECT_EQ(TextOf("WaveText"), "1/6");
    EnemySpawnSystem::CurrentWaveEvent().Invoke(2, 6);
    EXPECT_EQ(TextOf("WaveText"), "2/6");
}

TEST_F(GameplayHudTest, CountersShowTheTotalsATenthOfASecondOfGameTimeAfterEachKillOrPickup) {
    StartRun();
    Kill();
    PickCoins(7);
    EXPECT_EQ(Stats().enemiesKilled, 1);
    EXPECT_EQ(Stats().coins, 7) << "the HUD adds the picked-up coins to the run's numbers at once";
    Advance(0.05);
    EXPECT_EQ(TextOf("KillsText"), "0");
    EXPECT_EQ(TextOf("CoinsText"), "0");
    Advance(0.06);
    EXPECT_EQ(TextOf("KillsText"), "1");
    EXPECT_EQ(TextOf("CoinsText"), "7");

    // Several events close together each refresh, and every refresh shows the total so far.
    Kill();
    // Counted from the kill above, its refresh is due at 0.10 s, and those of the next kill and
    // the pickup at 0.15 s. At 0.11 s the kills label therefore jumps from 1 to 3 while the coins
    // label still reads 7, and at 0.16 s the coins label reads 10.
    Advance(0.05);
    Kill();
    PickCoins(3);
    EXPECT_EQ(TextOf("KillsText"), "1");
    Advance(0.06);
    EXPECT_EQ(TextOf("KillsText"), "3") << "the first refresh already counts the second kill";
    EXPECT_EQ(TextOf("CoinsText"), "7");
    Advance(0.05);
    EXPECT_EQ(TextOf("CoinsText"), "10");

    // While time is stopped the refresh waits.
    TimeController::I()->ChangeScreenTime(true);
    Kill();
    // A full second of real time is ten times the delay, so a refresh timed in real time would
    // show here. After time starts again, 0.12 s is enough for the waiting refresh to come.
    Advance(1.0);
    EXPECT_EQ(TextOf("KillsText"), "3");
    TimeController::I()->ChangeScreenTime(false);
    Advance(0.12);
    EXPECT_EQ(TextOf("KillsText"), "4");
}

// The end of a run stops game time, and with it the counters' delayed refresh: a kill in the last
// tenth of a second must still show in the HUD behind the plaque, as it does on the plaque.
TEST_F(GameplayHudTest, AtTheEndOfARunTheCountersShowTheLastKillAndPickupAsThePlaqueDoes) {
    // The captureless lambdas below convert to plain function pointers. They invoke the announcing
    // events directly, which skips the delays that Win() and Die() step through; with those delays
    // the last refresh could come by itself and the test would prove nothing.
    struct Case {
        const char* outcome;
        void (*announce)();
    };
    const Case cases[] = {
        {"win", [] { GameManager::PlayerWinEvent().Invoke(); }},
        {"defeat", [] { GameManager::PlayerLoseEvent().Invoke(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        StartRun();
        Kill();
        // Lets the first kill reach its label, so that the second kill and the coins are the ones
        // still waiting when the run ends.
        Advance(0.2);
        Kill();
        PickCoins(4);
        c.announce();
        // No frame is stepped between the announcement and these checks and game time stands
        // still, so the labels can be right only if the end of the run writes them itself.
        EXPECT_EQ(TimeScale(), 0.0f);
        EXPECT_EQ(TextOf("KillsText"), "2");
        EXPECT_EQ(TextOf("CoinsText"), "4");
        EXPECT_EQ(TextOf("KillsText"), std::to_string(Stats().enemiesKilled));
        // Both cases share one booted world. The expected 2 and 4 hold in the second pass because
        // the scene is cleared here and the new run counts from zero again.
        Manager().ClearScene(true, false, false);
        Advance(0.1);
    }
}

TEST_F(GameplayHudTest, TheRunClockRunsInRealTimeOneSecondAheadAlsoWhilePaused) {
    StartRun();
    EXPECT_EQ(Hud().RunTime(), "00:01") << "the first second counts at once";
    Advance(1.0);
    EXPECT_EQ(Hud().RunTime(), "00:02");
    ASSERT_TRUE(Click("PauseButton"));
    // Three seconds of pause are added to the clock like played ones: 1 at the start, 1 while
    // running and 3 while paused give "00:05".
    Advance(3.0);
    EXPECT_EQ(Hud().RunTime(), "00:05");
    EXPECT_EQ(TimeScale(), 0.0f);
}

class TreasureHunterHudTest : public GameplayHudTest {
protected:
    // Frames of 1/20 s (game time runs with real time while nothing stops it) until the countdown
    // shows the text.
    void AdvanceToTimer(const char* text) {
        // The limit is in unscaled time, so the loop ends even if game time has stopped and the
        // countdown can no longer move. 200 s leaves room for a whole countdown of 179 s.
        const double end = World().Time().UnscaledTime() + 200.0;
        while (Hud().Timer() != text) {
            // A failed assertion returns from this helper alone; the calling test goes on with its
            // next line.
            ASSERT_LT(World().Time().UnscaledTime(), end) << text;
            World().Step(0.05);
        }
    }
};

TEST_F(TreasureHunterHudTest, TheCountdownStartsAtTwoFiftyNineStandsStillWhilePausedAndEndsTheRunAtZero) {
    StartRun(GameMode::TreasureHunter);
    EXPECT_TRUE(Shown("TimerObject"));
    EXPECT_FALSE(Shown("WaveObject"));
    EXPECT_EQ(TextOf("TimerText"), "02:59");

    ASSERT_TRUE(Click("PauseButton"));
    Advance(5.0);
    EXPECT_EQ(TextOf("TimerText"), "02:59") << "the countdown counts game time";
    ASSERT_TRUE(Click("ContinueGameButton"));

    // Taken after the pause, which used up no game time, so the full 02:59, or 179 s, still lies
    // ahead. The tolerance of 0.06 allows for one frame of 0.05 s.
    const double start = World().Time().Time();
    AdvanceToTimer("00:01");
    EXPECT_TRUE(Journal() == std::vector<std::string>({"start"}));
    AdvanceToTimer("00:00");
    EXPECT_NEAR(World().Time().Time() - start, 179.0, 0.06)
        << "zero comes 179 s of game time after the start";
    EXPECT_FALSE(GameManager::GetGameStatus()) << "zero loses the run";
    // The run counts as over as soon as the countdown reads zero, but "lose" enters the journal
    // after the delay a death has too, so the wait must be a little longer than that delay.
    Advance(GameManager::DieDelaySeconds + 0.05);
    EXPECT_EQ(Journal(), std::vector<std::string>({"start", "lose"}));
    EXPECT_TRUE(Shown("ReviveOffer")) << "a time-out offers the revive as a death does";
}

TEST_F(TreasureHunterHudTest, TheLastFifteenSecondsPulseRedAndTheNextRunStartsWhite) {
    StartRun(GameMode::TreasureHunter);
    // The second before the pulse begins: 00:16 must still be white, and 00:15 is the first text
    // with a tint.
    AdvanceToTimer("00:16");
    EXPECT_EQ(Label("TimerText").GetColor(), engine::Color::White());
    AdvanceToTimer("00:15");
    double whole = 0.0;
    // The pulse follows the fraction of the current game second, not the countdown. p rises from 0
    // at a whole second to 0.5 at the half and falls again: r = 0.25 gives p = 0.25 and green and
    // blue of 0.75, r = 0.5 gives 0.5, and r = 0.9 gives p = 0.1 and 0.9. Red stays at 1.
    const float r = static_cast<float>(std::modf(World().Time().Time(), &whole));
    const float p = 0.5f - std::fabs(r - 0.5f);
    const engine::Color tint = Label("TimerText").GetColor();
    EXPECT_FLOAT_EQ(tint.r, 1.0f);
    EXPECT_NEAR(tint.g, 1.0f - p, 1e-4f);
    EXPECT_NEAR(tint.b, 1.0f - p, 1e-4f);

    // The run is cleared in the middle of the pulse, so a tint left on the label would show in the
    // next run.
    Manager().ClearScene(true, false, false);
    StartRun(GameMode::TreasureHunter);
    EXPECT_EQ(Label("TimerText").GetColor(), engine::Color::White());
    EXPECT_EQ(TextOf("TimerText"), "02:59");
}

TEST_F(TreasureHunterHudTest, AHeroRevivedAfterTheTimeRanOutGetsANewCountdownThatEndsTheRunAgain) {
    StartRun(GameMode::TreasureHunter);
    AdvanceToTimer("00:00");
    Advance(GameManager::DieDelaySeconds + 0.05);
    ASSERT_TRUE(Shown("ReviveOffer"));

    GameManager::PlayerRevived();
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(Shown("EndGameScreen"));
    // The revived hero gets a short countdown, not another 02:59. It is read before a frame is
    // stepped, so the revive itself sets the text.
    EXPECT_EQ(TextOf("TimerText"), "00:29");
    AdvanceToTimer("00:00");
    Advance(GameManager::DieDelaySeconds + 0.05);
    EXPECT_EQ(Journal(), std::vector<std::string>({"start", "lose", "revived", "lose"}));
    EXPECT_TRUE(Shown("EndPlaque")) << "the second defeat has no revive left";
}

TEST_F(TreasureHunterHudTest, AHeroRevivedBeforeTheTimeRanOutKeepsTheRunningCountdown) {
    StartRun(GameMode::TreasureHunter);
    AdvanceToTimer("02:50");
    Die();
    // Read after Die(), which steps frames until the defeat is announced, so the comparison covers
    // the revive and nothing before it.
    const std::string before = Hud().Timer();
    GameManager::PlayerRevived();
    EXPECT_EQ(Hud().Timer(), before);
    // The text changes once a second, so a little more than one second is sure to change it
    // wherever in the second the revive fell.
    Advance(1.01);
    EXPECT_NE(Hud().Timer(), before) << "the countdown goes on";
}

} // namespace
