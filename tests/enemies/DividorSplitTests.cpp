/*
 * Plays runs with enemies that split into two copies on death and checks the family's shared
 * health bar, its split limits and how its end counts towards the run. StartWith() sets the limits
 * and starts the waves, Arrived() waits for the first of the family, and Kill() leaves time for
 * the copies to land. Meanwhile two listeners set up by the fixture gather the raised bars and
 * boss events. LastBar() picks the family's own bar out of that list by a maximum worked out from
 * the division that StartWith() stored.
 */
#include "core/channels/EventBossBar.h"
#include "core/events/EventBossSpawned.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "flow/RunTestSupport.h"
#include "tests/enemies/SpawnTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace vexium;
using spawn_test::Entry;
using spawn_test::Wave;

namespace {

class DividorSplit : public spawn_test::SpawnTestWorld {
protected:
    // The world outlives the fixture's own members and still raises bars as it takes the enemies
    // back, so what the listeners fill is held by them.
    DividorSplit() {
        assets->bossBarEvent->event.AddListener(
            token, [heard = heardBars](const void*, const BossBarConfig& bar) { heard->push_back(bar); });
        PubSubService::RegisterListener<EventBossSpawned>(
            token, [heard = heardBossEvents](const EventBossSpawned& e) { heard->push_back(e.IsSpawned()); });
    }

    // A run whose only wave brings one enemy of the kind (through its mark) and then nothing for a
    // long while, with the spawner's split limits.
    void StartWith(EnemyType kind, bool isLastBoss, int division, int maxDivision) {
        // Kept for LastBar(), which works out the family's maximum from it, so a new StartWith()
        // also changes which bars are looked for.
        this->division = division;
        // The same pair is passed twice, so boss and mini families play under equal limits.
        spawner->SetDivisions(division, maxDivision, division, maxDivision);
        StartRun({Wave({Entry(kind, 1, isLastBoss), Entry(EnemyType::Bluo, 1)}, 100, 0.1f),
                  Wave({Entry(EnemyType::Bluo, 1)}, 100, 0.1f)});
    }

    // The enemies of the kind out now.
    std::vector<EnemyController*> Of(EnemyType kind) const {
        // A snapshot: enemies that die or split later do not change it, so a test can loop over
        // the result and kill as it goes.
        std::vector<EnemyController*> of;
        for (EnemyController* const enemy : Alive()) {
            if (enemy->AttachedEnemyType() == kind) {
                of.push_back(enemy);
            }
        }
        return of;
    }
    static engine::Vector2 At(const EnemyController& enemy) { return enemy.GetTransform().Position().XY(); }

    // The first enemy of the kind, once its mark has turned into it.
    EnemyController& Arrived(EnemyType kind) {
        for (int i = 0; i < 200 && Of(kind).empty(); ++i) {
            Step();
        }
        EXPECT_EQ(Of(kind).size(), 1u);
        return *Of(kind).front();
    }
    // Kills one and lets its copies land.
    void Kill(EnemyController& enemy) {
        enemy.AttachedEnemyDamageable()->ApplyDeath();
        // The copies hop to their places, and positions read before this time has passed would be
        // of copies still in the air.
        Advance(0.5);
    }
    // The last bar the family raised: each one's own damage intake raises its health's after it.
    BossBarConfig LastBar() const {
        // Searches from the newest bar back. With a division of 1 the family's bar has a maximum
        // of 2, and bars with another maximum are passed over. If none fits, the result is -1 for
        // both values, which the last test uses as a sign that the family raised no bar.
        for (auto bar = bars.rbegin(); bar != bars.rend(); ++bar) {
            if (bar->MaxHP == static_cast<float>(2 * division)) {
                return *bar;
            }
        }
        return {-1.0f, -1.0f};
    }

    // Must be declared before the references below, which bind to the vectors these pointers own.
    std::shared_ptr<std::vector<BossBarConfig>> heardBars = std::make_shared<std::vector<BossBarConfig>>();
    std::shared_ptr<std::vector<bool>> heardBossEvents = std::make_shared<std::vector<bool>>();
    std::vector<BossBarConfig>& bars = *heardBars;
    std::vector<bool>& bossEvents = *heardBossEvents;
    int division = 0;
};

TEST_F(DividorSplit, TheBarCountsTheFamilyDownTheCopiesHopApartAndTheLastDeathWinsTheRun) {
    engine::LogCapture log(engine::LogCapture::Echo::Off);
    run_test::LifecycleJournal journal;
    StartWith(EnemyType::DividorBoss, true, 1, 3);
    EnemyController& first = Arrived(EnemyType::DividorBoss);
    // One split makes a family of three, the first and its two copies, and the bar counts those
    // still to die: 3, 2, 1, 0. The maximum is twice the division, so the first value lies above
    // it.
    EXPECT_EQ(LastBar().CurrentHP, 3.0f);
    EXPECT_EQ(LastBar().MaxHP, 2.0f);
    const engine::Vector2 fell = At(first);

    Kill(first);
    EXPECT_EQ(LastBar().CurrentHP, 2.0f);
    std::vector<EnemyController*> copies = Of(EnemyType::DividorBoss);
    ASSERT_EQ(copies.size(), 2u);
    std::vector<float> offsets = {At(*copies[0]).x - fell.x, At(*copies[1]).x - fell.x};
    // Sorted because nothing here fixes which copy is listed first, the left or the right one.
    std::sort(offsets.begin(), offsets.end());
    EXPECT_NEAR(offsets[0], -1.0f, 1e-3f);
    EXPECT_NEAR(offsets[1], 1.0f, 1e-3f);
    EXPECT_NEAR(At(*copies[0]).y, fell.y, 1e-3f) << "a hop lands at the height it left";
    EXPECT_TRUE(GameManager::GetGameStatus()) << "the run goes on while the family lives";

    Kill(*copies[0]);
    EXPECT_EQ(LastBar().CurrentHP, 1.0f);
    EXPECT_EQ(Of(EnemyType::DividorBoss).size(), 1u) << "the split budget is spent";
    EXPECT_TRUE(GameManager::GetGameStatus());

    // Calls ApplyDeath directly instead of Kill(), so the checks below see the state with no time
    // passed: the run must end at the death itself.
    copies[1]->AttachedEnemyDamageable()->ApplyDeath();
    EXPECT_EQ(LastBar().CurrentHP, 0.0f) << "the bar hides";
    EXPECT_TRUE(log.Contains("LAST BOSS"));
    EXPECT_FALSE(GameManager::GetGameStatus());
    // Leaves time for the win to be reported; the journal must then hold it once.
    Advance(6.0);
    EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"start", "win"}));
}

TEST_F(DividorSplit, NoSplitWhileTheFamilyIsAtItsMaximumSoALoneLastDividorWinsAtOnce) {
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    // Three splits are allowed, but a family of one already fills the maximum of 1, so the limit
    // on its size decides.
    StartWith(EnemyType::DividorBoss, true, 3, 1);
    Kill(Arrived(EnemyType::DividorBoss));
    EXPECT_TRUE(Of(EnemyType::DividorBoss).empty());
    EXPECT_FALSE(GameManager::GetGameStatus());
}

TEST_F(DividorSplit, AFamilyThatIsNotTheLastBossLeavesTheScreenAndTheWavesPlayOn) {
    StartWith(EnemyType::DividorBoss, false, 1, 3);
    Kill(Arrived(EnemyType::DividorBoss));
    for (EnemyController* const copy : Of(EnemyType::DividorBoss)) {
        // The single split went to the first one, so these die without leaving copies.
        Kill(*copy);
    }
    EXPECT_TRUE(GameManager::GetGameStatus()) << "its end is no win";
    KillAll();
    Step();
    // Three of the family have died by now, yet the count must come out at exactly 0, so the two
    // copies may not be counted out as well.
    EXPECT_EQ(spawner->OnScreen(), 0) << "the family's first one is counted out once";
    // The second wave comes and, once cleared, wins the run.
    Advance(3.0);
    KillAll();
    Advance(1.5);
    EXPECT_EQ(waveEvents.size(), 2u);
    EXPECT_FALSE(GameManager::GetGameStatus());
}

TEST_F(DividorSplit, ARunThatEndsWithDividorsOutTakesThemBackWholeAndTheNextRunSplitsAfresh) {
    StartWith(EnemyType::DividorBoss, true, 2, 5);
    Kill(Arrived(EnemyType::DividorBoss));
    ASSERT_EQ(Of(EnemyType::DividorBoss).size(), 2u);
    // Read after the split, so it takes in the first one and both copies, the 3 that must be gone
    // after the scene is cleared.
    const std::size_t made = spawner->EnemyPoolCounts(EnemyType::DividorBoss).all;
    manager->ClearScene(true, false, false);
    Step();
    EXPECT_EQ(spawner->Dividors().currentDivision, 0);
    EXPECT_EQ(spawner->EnemyPoolCounts(EnemyType::DividorBoss).all, made - 3)
        << "back to the pool without a split, and let go of with the pool";

    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    StartWith(EnemyType::DividorBoss, true, 1, 3);
    EXPECT_EQ(spawner->Dividors().remainingDivision, 1);
    Kill(Arrived(EnemyType::DividorBoss));
    EXPECT_EQ(Of(EnemyType::DividorBoss).size(), 2u);
    // LastBar() now looks for a maximum of 2, so the first run's bars, with a maximum of 4, cannot
    // be mistaken for this one's.
    EXPECT_EQ(LastBar().CurrentHP, 2.0f);
    EXPECT_EQ(LastBar().MaxHP, 2.0f);
}

TEST_F(DividorSplit, MiniFamiliesShareOneBudgetAndEachEndsWithItsOwnMiniBossReport) {
    StartWith(EnemyType::MiniBossDividor, false, 1, 3);
    Kill(Arrived(EnemyType::MiniBossDividor));
    EXPECT_EQ(LastBar().CurrentHP, 2.0f);
    for (EnemyController* const copy : Of(EnemyType::MiniBossDividor)) {
        // The two reports may come only as a pair: before each kill there are either none or both.
        EXPECT_TRUE(bossEvents.empty() || bossEvents.size() == 2u);
        Kill(*copy);
    }
    EXPECT_TRUE(Of(EnemyType::MiniBossDividor).empty());
    EXPECT_EQ(bossEvents.size(), 2u);
    // Guards the index below, since size() - 2 would wrap round to a huge number with fewer than
    // two entries.
    ASSERT_GE(bossEvents.size(), 2u);
    EXPECT_TRUE(bossEvents[bossEvents.size() - 2]) << "it came";
    EXPECT_FALSE(bossEvents.back()) << "and it is gone";
    EXPECT_TRUE(spawner->Dividors().firstMiniDividor);

    // A second family in the same run: no splits left, so its one dies alone, and reports.
    bossEvents.clear();
    // Places a mark directly, outside the waves, to get a second family into the same run. The
    // limits are not set again, so the budget of 1 that the first family spent stays spent.
    spawner->SpawnEnemyMark(std::make_shared<const EnemyConfig>(Entry(EnemyType::MiniBossDividor, 1)),
                            nullptr, {1.0f, 1.0f, 0.0f});
    Kill(Arrived(EnemyType::MiniBossDividor));
    EXPECT_TRUE(Of(EnemyType::MiniBossDividor).empty());
    EXPECT_EQ(bossEvents, (std::vector<bool>{true, false}));
    EXPECT_TRUE(GameManager::GetGameStatus()) << "mini families win nothing";
}

TEST_F(DividorSplit, AMagnetMiniFamilySplitsAndEndsWithoutMovingTheBar) {
    StartWith(EnemyType::MagnetMiniBossDividor, false, 1, 3);
    // Drops bars raised while the run was starting, so that the last check sees the family's time
    // alone.
    bars.clear();
    Advance(1.5);
    // Asked for under the plain mini kind, because that is the type the spawned enemy carries
    // although the wave named the magnet one.
    std::vector<EnemyController*> family = Of(EnemyType::MiniBossDividor);
    ASSERT_EQ(family.size(), 1u) << "the magnet kind comes from the mini-dividor's template";
    const engine::Vector2 fell = At(*family.front());
    Kill(*family.front());
    family = Of(EnemyType::MiniBossDividor);
    ASSERT_EQ(family.size(), 2u);
    // The listed copy may be the left or the right one, so only the distance is compared.
    EXPECT_NEAR(std::abs(At(*family[0]).x - fell.x), 1.0f, 1e-3f) << "its copies hop a whole unit";
    for (EnemyController* const copy : family) {
        Kill(*copy);
    }
    EXPECT_EQ(bossEvents.size(), 2u);
    // The value LastBar() returns when it finds nothing; a bar of this family would have had a
    // maximum of 2.
    EXPECT_EQ(LastBar().MaxHP, -1.0f) << "no bar of the family";
}

} // namespace
