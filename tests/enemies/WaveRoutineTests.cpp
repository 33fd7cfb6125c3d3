/*
 * Runs a location's waves in a simulated world and checks spawn orders, the cap on enemies on
 * screen, alert texts, the passage from wave to wave and the ways a run is won. A wave's entries
 * are expanded into a shared spawn list, from which the spawner places marks that turn into
 * enemies. Deaths lower both the on-screen count and the total left, and those counts let more
 * enemies in, start the next wave or win the run. The screen percentage is taken at the run's
 * start, so tests that change it call the start handler again. Killing a last boss ends the run
 * without waiting for the remaining waves.
 */
#include "core/channels/EventEnemyDied.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "flow/RunTestSupport.h"
#include "tests/enemies/SpawnTestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace vexium;
using spawn_test::Entry;
using spawn_test::Wave;

namespace {

using WaveRoutine = spawn_test::SpawnTestWorld;

// A zero or negative count adds nothing: the first wave gives 5 + 3 + 0 = 8 copies and the second
// 3, so the total is 11 and not 9.
TEST(WaveConfigs, EachRunRebuildsEverySpawnOrderFromTheEntriesCounts) {
    LocationConfigSO config;
    config.waveConfigs = {
        Wave({Entry(EnemyType::Bluo, 5), Entry(EnemyType::Greno, 3), Entry(EnemyType::Dogo, 0)}),
        Wave({Entry(EnemyType::BluoBoss, 3, true), Entry(EnemyType::Heady, -2)})};
    engine::Random random(7);
    std::vector<std::vector<EnemyType>> orders;
    for (int run = 0; run < 3; ++run) {
        std::vector<WaveConfigs>& waves = config.GetWaveConfigs(random);
        ASSERT_EQ(&waves, &config.waveConfigs) << "the config's own waves, not a copy";
        ASSERT_EQ(waves[0].spawnList->size(), 8u);
        ASSERT_EQ(waves[1].spawnList->size(), 3u);
        std::map<EnemyType, int> counts;
        std::vector<EnemyType> order;
        for (const std::shared_ptr<const EnemyConfig>& copy : *waves[0].spawnList) {
            ++counts[copy->type];
            order.push_back(copy->type);
        }
        EXPECT_EQ(counts[EnemyType::Bluo], 5);
        EXPECT_EQ(counts[EnemyType::Greno], 3);
        for (const std::shared_ptr<const EnemyConfig>& copy : *waves[1].spawnList) {
            EXPECT_TRUE(copy->isLastBoss) << "every copy of a last-boss entry is a last boss";
        }
        orders.push_back(order);
    }
    EXPECT_EQ(config.GetTotalEnemiesCount(), 11);
    // Two shuffles may coincide by chance, so it is enough that the three runs do not all share
    // one order.
    EXPECT_TRUE(orders[0] != orders[1] || orders[1] != orders[2]) << "each run has its own order";

    // Copies of a wave share its spawn order.
    const WaveConfigs copy = config.waveConfigs[0];
    // Rebuilding refills the list the wave already points to. A newly allocated list would leave
    // the earlier copy holding the old one, and the pointers would differ.
    config.GetWaveConfigs(random);
    EXPECT_EQ(copy.spawnList, config.waveConfigs[0].spawnList);
}

TEST_F(WaveRoutine, TheCapIsTheWavesMaximumRaisedByTheRunsPercentageAndTruncated) {
    StartRun({Wave({Entry(EnemyType::Bluo, 1)}, 10, 1000.0f)});
    const WaveConfigs wave = Wave({}, 10);
    struct Case {
        float percent;
        int cap;
    };
    for (const Case c :
         {Case{0.0f, 10}, Case{25.0f, 12}, Case{-50.0f, 5}, Case{-100.0f, 0}, Case{15.0f, 11}}) {
        // The start handler is called by hand to take the new percentage. The fraction is cut, not
        // rounded: 10 raised by 25% is 12.5 and gives 12, and by 15% is 11.5 and gives 11.
        stats->enemiesOnScreen = c.percent;
        spawner->GameManager_OnGameStartEvent();
        EXPECT_EQ(spawner->GetMaxEnemiesCalculated(wave), c.cap) << c.percent;
    }
    // Taken once at the run's start: a later pick does not move the cap.
    stats->enemiesOnScreen = 25.0f;
    spawner->GameManager_OnGameStartEvent();
    stats->enemiesOnScreen = 100.0f;
    // A percentage read live would give 20 here.
    EXPECT_EQ(spawner->GetMaxEnemiesCalculated(wave), 12);
}

TEST_F(WaveRoutine, AWaveSpawnsUpToOneOverItsCapAndGoesOnAsTheScreenClears) {
    // Spawning goes on while the count is not above the cap, so the eleventh enemy is let in at
    // 10. Four of the 15 are left waiting.
    StartRun({Wave({Entry(EnemyType::Bluo, 15)}, 10, 0.1f)});
    Advance(5.0);
    EXPECT_EQ(spawner->OnScreen(), 11) << "with 10 on screen one more is spawned; the wait starts at 11";
    EXPECT_EQ(Alive().size(), 11u);

    Alive().front()->AttachedEnemyDamageable()->ApplyDeath();
    EXPECT_EQ(spawner->OnScreen(), 10);
    Advance(0.45);
    EXPECT_EQ(spawner->OnScreen(), 11) << "the cap is checked again within 0.3 s";
    // The total falls with deaths, not with spawns: 15 less one killed is 14, although a
    // replacement has already arrived.
    EXPECT_EQ(spawner->TotalEnemiesLeft(), 14);
}

TEST_F(WaveRoutine, ACapOfNoneSpawnsOnlyIntoAnEmptyScreen) {
    StartRun({Wave({Entry(EnemyType::Bluo, 3)}, 10, 0.1f)});
    // Lowers the cap to zero. An empty screen is not above zero, so one enemy gets in; with one
    // out the next has to wait for its death.
    stats->enemiesOnScreen = -100.0f;
    spawner->GameManager_OnGameStartEvent();
    Advance(3.0);
    EXPECT_EQ(spawner->OnScreen(), 1);
    KillAll();
    Advance(1.5);
    EXPECT_EQ(spawner->OnScreen(), 1);
    EXPECT_EQ(spawner->TotalEnemiesLeft(), 2);
}

TEST_F(WaveRoutine, TheStartTextNamesTheFirstSpawnsKindAndTheEndTextComesWithTheThirdLastEntry) {
    struct Heard {
        EventTextOnScreenConfig text;
        std::size_t placedBefore = 0;
    };
    std::vector<Heard> heard;
    assets->textOnScreen->event.AddListener(token, [&](const void*, const EventTextOnScreenConfig& text) {
        // Counts enemies already out together with marks still waiting, so an entry counts as
        // placed from its mark onward.
        heard.push_back({text, spawned.size() + spawner->MarksOut()});
    });
    for (const int entries : {1, 2, 3, 5}) {
        if (GameManager::GetGameStatus()) {
            manager->ClearScene(true, false, false);
            Step();
        }
        heard.clear();
        spawned.clear();
        // Splits the entries between two kinds, for instance 3 Bluo and 2 Greno out of 5, so with
        // two or more the text's kind depends on the shuffled order.
        WaveConfigs wave =
            Wave({Entry(EnemyType::Bluo, entries - entries / 2), Entry(EnemyType::Greno, entries / 2)});
        wave.textConfig.onWaveStartText = "Here they come";
        wave.textConfig.onWaveEndText = "Almost there";
        StartRun({wave, Wave({Entry(EnemyType::Bluo, 1)}, 100, 1000.0f)});
        Advance(0.2 * entries + 1.5);

        ASSERT_GE(heard.size(), 1u) << entries;
        EXPECT_EQ(heard[0].text.Value, "Here they come");
        EXPECT_EQ(heard[0].placedBefore, 0u);
        ASSERT_GE(spawned.size(), 1u);
        EXPECT_EQ(heard[0].text.EnemyType, spawned[0]->AttachedEnemyType());
        if (entries < 3) {
            EXPECT_EQ(heard.size(), 1u) << "a wave of " << entries << " never shows its end text";
            continue;
        }
        ASSERT_EQ(heard.size(), 2u) << entries;
        EXPECT_EQ(heard[1].text.Value, "Almost there");
        // Of 5 entries the index is 2, so two are placed before the end text. Of 3 it is 0, and
        // both texts belong to the same first entry.
        const std::size_t third = static_cast<std::size_t>(entries - 3);
        EXPECT_EQ(heard[1].placedBefore, third) << "shown as the third entry from the end is placed";
        ASSERT_GT(spawned.size(), third);
        EXPECT_EQ(heard[1].text.EnemyType, spawned[third]->AttachedEnemyType());
    }
}

TEST_F(WaveRoutine, BlankTextsAreNotShown) {
    // Four entries are enough for an end text to come up, so the silence is due to the blank
    // strings and not to a short wave.
    WaveConfigs wave = Wave({Entry(EnemyType::Bluo, 4)});
    wave.textConfig.onWaveStartText = "  ";
    wave.textConfig.onWaveEndText = "";
    StartRun({wave});
    Advance(2.0);
    EXPECT_TRUE(texts.empty());
}

TEST_F(WaveRoutine, WavesFollowOnceTheScreenIsClearAndTheLastOneWinsTheRun) {
    run_test::LifecycleJournal journal;
    StartRun({Wave({Entry(EnemyType::Bluo, 2)}), Wave({Entry(EnemyType::Greno, 1)})}, 1.0f);
    Advance(1.5);
    EXPECT_EQ(waveEvents, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(Alive().size(), 2u);
    Advance(3.0);
    EXPECT_EQ(waveEvents.size(), 1u) << "the next wave waits for the screen to clear";

    KillAll();
    // The pause of 1.0 s begins once the screen is clear: nothing at 0.9 s, the second wave by 1.1
    // s.
    Advance(0.9);
    EXPECT_EQ(waveEvents.size(), 1u) << "then the pause between waves";
    Advance(0.2);
    EXPECT_EQ(waveEvents, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
    Advance(1.5);
    ASSERT_EQ(Alive().size(), 1u);
    EXPECT_EQ(Alive().front()->AttachedEnemyType(), EnemyType::Greno);
    EXPECT_TRUE(GameManager::GetGameStatus());

    KillAll();
    Advance(1.2);
    EXPECT_FALSE(GameManager::GetGameStatus()) << "the win starts once the last wave is cleared";
    EXPECT_FALSE(spawner->WaveRoutineRunning());
    EXPECT_EQ(spawner->TotalEnemiesLeft(), 0);
}

TEST_F(WaveRoutine, WavesThatStartBeforeTheLastFinishesFollowOnTheirPauseAndTheWinStillWaitsForAClearScreen) {
    std::vector<WaveConfigs> waves;
    for (int i = 0; i < 3; ++i) {
        waves.push_back(Wave({Entry(EnemyType::Bluo, 1)}));
        // The flag is set on the last wave too, where no wave follows. It must not let the win
        // skip the wait for a clear screen.
        waves.back().startNextBeforeCurrentFinished = true;
    }
    StartRun(waves, 0.5f);
    // Nobody is killed in these 3 s, so the waves follow on the 0.5 s pause alone.
    Advance(3.0);
    EXPECT_EQ(waveEvents.size(), 3u);
    EXPECT_EQ(Alive().size(), 3u);
    EXPECT_TRUE(GameManager::GetGameStatus());
    KillAll();
    Step();
    Step();
    EXPECT_FALSE(GameManager::GetGameStatus());
}

TEST_F(WaveRoutine, AnEmptyWaveIsAnnouncedSkippedWithAWarningAndFollowedAfterThePause) {
    engine::LogCapture log(engine::LogCapture::Echo::Off);
    // The announcement counts waves from one, while the warning uses the index from zero. The 2.0
    // s pause is bracketed by the checks at 1.9 s and 2.1 s.
    StartRun({Wave({Entry(EnemyType::Bluo, 0)}), Wave({Entry(EnemyType::Bluo, 1)})}, 2.0f);
    EXPECT_EQ(waveEvents, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_TRUE(log.Contains("0 wave index on config is empty!"));
    Advance(1.9);
    EXPECT_EQ(waveEvents.size(), 1u);
    Advance(0.2);
    EXPECT_EQ(waveEvents.size(), 2u);
}

TEST_F(WaveRoutine, ALocationWithoutWavesIsWonAtOnce) {
    // With no wave to announce or wait for, a single step is enough to end the run.
    StartRun({});
    EXPECT_TRUE(waveEvents.empty());
    Step();
    EXPECT_FALSE(GameManager::GetGameStatus());
}

TEST_F(WaveRoutine, ALastBossKilledWhileMarksWaitBringsThemOutKillsTheOrdinaryOnesAndWinsTheRun) {
    engine::LogCapture log(engine::LogCapture::Echo::Off);
    run_test::LifecycleJournal journal;
    // Everything is spawned by hand; the wave only sets how many enemies the location has.
    StartRun({Wave({Entry(EnemyType::Bluo, 20)}, 100, 1000.0f)});
    const auto config = [](EnemyType type, bool lastBoss = false) {
        return std::make_shared<const EnemyConfig>(Entry(type, 1, lastBoss));
    };
    spawner->SpawnEnemyFromPool(config(EnemyType::Bluo), nullptr, {1.0f, 0.0f});
    spawner->SpawnEnemyFromPool(config(EnemyType::MiniBossBazooka), nullptr, {2.0f, 0.0f});
    EnemyController& boss =
        *spawner->SpawnEnemyFromPool(config(EnemyType::BluoBoss, true), nullptr, {0.0f, 3.0f});
    Advance(0.5);
    spawner->SpawnEnemyMark(config(EnemyType::Greno), nullptr, {-3.0f, 0.0f, 0.0f});
    spawner->SpawnEnemyMark(config(EnemyType::EliteBluo), nullptr, {-3.0f, 3.0f, 0.0f});
    // One frame is too short for the marks to run out, so both still wait when the boss dies. The
    // death count is then cleared to leave out anything earlier.
    Step();
    deaths = 0;

    // The whole reaction happens inside this call: the checks that follow run without another
    // step.
    boss.AttachedEnemyDamageable()->ApplyDeath();

    EXPECT_TRUE(log.Contains("LAST BOSS"));
    EXPECT_EQ(spawner->MarksOut(), 0u) << "the waiting marks turned into their enemies at once";
    EXPECT_EQ(deaths, 2)
        << "the Bluo and the Greno from its mark; the boss's own comes after its death sequence";
    const std::vector<EnemyController*> alive = Alive();
    std::vector<EnemyType> kinds;
    for (const EnemyController* const enemy : alive) {
        kinds.push_back(enemy->AttachedEnemyType());
    }
    EXPECT_THAT(kinds, ::testing::UnorderedElementsAre(EnemyType::MiniBossBazooka, EnemyType::EliteBluo));
    EXPECT_FALSE(GameManager::GetGameStatus());
    EXPECT_FALSE(spawner->WaveRoutineRunning());
    // Gives the boss's death sequence time to end, which adds the third death. The journal then
    // has to hold a single win, so that late death must not win the run again.
    Advance(6.0);
    EXPECT_EQ(deaths, 3);
    EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"start", "win"}));
}

TEST_F(WaveRoutine, ADeathWhoseEnemyIsGoneStillCountsAndTriggersNothingElse) {
    StartRun({Wave({Entry(EnemyType::Bluo, 5)}, 100, 1000.0f)});
    // Raises the death event directly with a null first argument, before any enemy is on screen.
    // The on-screen count goes from 0 to -1 and the total from 5 to 4, while the run carries on.
    assets->enemyDied->RaiseEvent(nullptr, EnemyDeathType::Blue, 1.0f, KilledEnemyType::Simple,
                                  EnemyDeathReasonType::Simple, ExperienceLootType::Low, false);
    EXPECT_EQ(spawner->OnScreen(), -1) << "neither count is held at zero";
    EXPECT_EQ(spawner->TotalEnemiesLeft(), 4);
    EXPECT_TRUE(GameManager::GetGameStatus());
}

} // namespace
