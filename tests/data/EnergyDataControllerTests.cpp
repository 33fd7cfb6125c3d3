/*
 * Checks how the energy count is spent, granted, regenerated and saved, by moving a fixed clock
 * and stepping the world by hand. The fixture's Boot ends the running session and loads a new
 * owner from the same folder, so a second Boot inside a test shows what reached the disk. BootWith
 * first writes a chosen record there. A reference from an earlier Boot must not be used after the
 * next one. Loading alone credits no energy: regeneration starts with a spend or with
 * StartRestore.
 */
#include "core/SaveTestSupport.h"
#include "core/channels/IntEventChannelSO.h"
#include "core/events/ListenerToken.h"
#include "data/energy/EnergyDataController.h"
#include "engine/persist/BinarySerializer.h"
#include "engine/platform/Log.h"
#include "support/HeardChannel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

using namespace vexium;

namespace {

// Times in these tests are offsets from this moment, so results don't depend on the day the tests
// run.
const engine::DateTime kStart(2024, 3, 5, 12, 0, 0);
// Must match the name the owner uses in an offline session; otherwise BootWith would write a
// record that is not read and FileExists would look in the wrong place.
constexpr const char* kFile = "EnergyDataControlleroffline.dat";

// The state expected of a new player at a given time: full at the cap of 20, three ad refills, and
// their refresh one day later. Record builds on it too.
SaveEnergyDataClass DefaultsAt(engine::DateTime now) {
    SaveEnergyDataClass progress;
    progress.TotalEnergy = 20;
    progress.NextEnergyTime = now;
    progress.LastAddedTime = now;
    progress.RefreshAttemptsTime = now.AddDays(1);
    progress.ByAdAttempts = 3;
    return progress;
}

// A record as regeneration leaves it, with its times relative to kStart: the last point came one
// period before the next is due.
SaveEnergyDataClass Record(int energy, double nextInSeconds) {
    SaveEnergyDataClass progress = DefaultsAt(kStart);
    progress.TotalEnergy = energy;
    // A negative offset makes the next point overdue, which stands for time spent away from the
    // game.
    progress.NextEnergyTime = kStart.AddSeconds(nextInSeconds);
    // 600 seconds is one period, so Record(18, -1500) puts the last point at -2100.
    progress.LastAddedTime = kStart.AddSeconds(nextInSeconds - 600);
    return progress;
}

using Heard = test_support::HeardChannel;

// The folder, the channels and the log capture last for a whole test, while the session is
// replaced at each Boot. What was heard or logged before a reboot therefore remains visible after
// it.
class EnergyDataControllerTest : public ::testing::Test {
protected:
    // A new process on the same data folder, its clock at `now`, the energy owner loaded.
    EnergyDataController& Boot(engine::DateTime now = kStart) {
        // The old session has to end before its owner's static instance is reset and before a new
        // session opens the same folder.
        session_.reset();
        EnergyDataController::ResetInstance();
        session_.emplace(folder_.Path(), save_test::kOffline);
        // Set before LoadData, because the defaults of a new player take their times from this
        // clock.
        World().Clock().SetFixed(now);
        EnergyDataController& energy =
            World().CreateGameObject("PlayerData").AddComponent<EnergyDataController>();
        energy.SetOnEnergyValueChangedChannel(energyChannel_.channel);
        energy.SetOnUpdateEnergyTimerChannel(timerChannel_.channel);
        energy.SetOnUpdateEnergySilentChannel(silentChannel_.channel);
        energy.LoadData();
        return energy;
    }

    // A session that starts from the given record on disk.
    EnergyDataController& BootWith(const SaveEnergyDataClass& progress, engine::DateTime now = kStart) {
        // Closed before the record is written, so no running session works on the folder
        // meanwhile. Boot's own reset then finds nothing left to end.
        session_.reset();
        engine::DataFolder folder(folder_.Path());
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method must
        // return a reference.
        EXPECT_TRUE(engine::SaveRecordFile(folder, kFile, progress));
        return Boot(now);
    }

    // The wall clock moves on by `seconds`, then a second of real time lets the restore routine tick.
    void Pass(double seconds) {
        World().Clock().Advance(seconds);
        // Four steps of a quarter second, enough for the routine's one-second wait to run out.
        World().StepSeconds(1.0, 0.25);
    }

    engine::DateTime Now() { return World().Clock().Now(); }
    engine::World& World() { return session_->World(); }
    bool FileExists() const { return std::filesystem::exists(folder_.Path() / kFile); }

    // The session goes first, while the channels and the log are still alive. They are declared
    // after it, so plain destruction would remove them before it.
    void TearDown() override { session_.reset(); }

    save_test::TempFolder folder_;
    std::optional<save_test::Session> session_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
    Heard energyChannel_;
    Heard timerChannel_;
    Heard silentChannel_;
};

TEST_F(EnergyDataControllerTest, ANewPlayerStartsFullAndNothingIsWrittenUntilTheFirstChange) {
    EnergyDataController& energy = Boot();

    EXPECT_EQ(energy.Progress(), DefaultsAt(kStart));
    EXPECT_TRUE(log_.Contains("There is no Energy data!"));
    EXPECT_TRUE(log_.Contains("No Energy data to delete."));
    // Defaults live in memory only; the first change, below, creates the file.
    EXPECT_FALSE(FileExists());

    energy.UseEnergy(5);

    EXPECT_TRUE(FileExists());
    // 20 - 5 = 15, read back from the disk by a new owner.
    EXPECT_EQ(Boot().Progress().TotalEnergy, 15);
}

TEST_F(EnergyDataControllerTest, ASpendFromFullRegeneratesOnePointPerPeriodUpToTheCap) {
    EnergyDataController& energy = Boot();
    energy.UseEnergy(5);
    // A spend from full starts a whole period at the moment of the spend.
    EXPECT_EQ(energy.Progress().NextEnergyTime, kStart.AddSeconds(600));
    EXPECT_TRUE(energy.IsRestoring());

    // A point is due once the clock is past its time; the fifth comes 3000 s after the spend.
    struct Step {
        double at;
        int energy;
    };
    // Points fall due at 600, 1200, 1800, 2400 and 3000 seconds. At exactly 600 the count is still
    // 15, because the clock must be past the due time; 7200 shows that nothing is added beyond 20.
    const std::vector<Step> steps = {{599, 15},  {600, 15},  {601, 16},  {1199, 16},
                                     {1201, 17}, {2999, 19}, {3001, 20}, {7200, 20}};
    for (const Step& step : steps) {
        // Each step gives a time since the start, so only the distance still to go is passed: from
        // 599 to 600 that is one second.
        Pass(engine::TotalSeconds(kStart.AddSeconds(step.at) - Now()));
        EXPECT_EQ(energy.Progress().TotalEnergy, step.energy) << step.at;
    }
    EXPECT_FALSE(energy.IsRestoring()) << "the routine ends at the cap";
    EXPECT_EQ(Boot().Progress().TotalEnergy, 20);
}

TEST_F(EnergyDataControllerTest, TimeSpentAtFullEnergyEarnsNothing) {
    struct Case {
        const char* name;
        SaveEnergyDataClass start;
        int spend;
        int afterSpend;
        engine::DateTime next;
    };
    const std::vector<Case> cases = {
        {"full, the last point due an hour ago", Record(20, -3600), 15, 5, kStart.AddSeconds(600)},
        {"above the cap after a grant", Record(30, -3600), 20, 10, kStart.AddSeconds(600)},
        // 18 + the points of -25 and -15 minutes reach the cap; the -5 minute one is time at full.
        {"below the cap, filling up while away", Record(18, -1500), 10, 10, kStart.AddSeconds(600)},
        {"below the cap, the next point still ahead", Record(10, 300), 5, 5, kStart.AddSeconds(300)},
    };
    for (const Case& c : cases) {
        EnergyDataController& energy = BootWith(c.start);

        // StartRestore is not called first, so the spend itself has to settle the time away. In
        // the third case 18 rises to the cap of 20 before 10 is taken, which leaves 10 and not 8.
        energy.UseEnergy(c.spend);
        EXPECT_EQ(energy.Progress().TotalEnergy, c.afterSpend) << c.name;
        EXPECT_EQ(energy.Progress().NextEnergyTime, c.next) << c.name;

        // If the old due time had been kept, this tick would hand back points for the hour at full
        // energy.
        Pass(1.0);
        EXPECT_EQ(energy.Progress().TotalEnergy, c.afterSpend)
            << c.name << ": nothing more at the first tick";
        // Booted at the current time, one second after the start, to check that the new due time
        // was saved as well.
        EXPECT_EQ(Boot(Now()).Progress().NextEnergyTime, c.next) << c.name;
    }
}

TEST_F(EnergyDataControllerTest, AStartCatchesUpWithTheTimeAway) {
    struct Case {
        int energy;
        double nextInSeconds;
        int expected;
        double expectedNextInSeconds;
    };
    // From -1500, points due at -1500, -900 and -300 are credited and the next is at 300. With 19
    // a single point fits, so the due time moves one period, from -6000 to -5400, and stays in the
    // past. From 0, twenty periods make up exactly 12000 seconds.
    const std::vector<Case> cases = {
        {10, -1500, 13, 300},   // the points of -25, -15 and -5 minutes
        {10, -1, 11, 599},      // just due
        {10, 0, 10, 0},         // due exactly now: not yet
        {19, -6000, 20, -5400}, // only one point fits under the cap
        {0, -12000, 20, 0},     // a long absence fills the energy
    };
    for (const Case& c : cases) {
        EnergyDataController& energy = BootWith(Record(c.energy, c.nextInSeconds));

        // The catch-up happens inside this call; no frame is stepped before the checks.
        energy.StartRestore();

        EXPECT_EQ(energy.Progress().TotalEnergy, c.expected) << c.energy << " " << c.nextInSeconds;
        EXPECT_EQ(energy.Progress().NextEnergyTime, kStart.AddSeconds(c.expectedNextInSeconds))
            << c.energy << " " << c.nextInSeconds;
        EXPECT_EQ(Boot().Progress().TotalEnergy, c.expected);
    }
}

TEST_F(EnergyDataControllerTest, RegenerationGoesOnWhileTheGameIsPausedAndAcrossARestart) {
    EnergyDataController& energy = Boot();
    energy.UseEnergy(10);
    // Scaled time stands still from here on, so a routine that waited on it would not tick again.
    World().Time().SetTimeScale(0.0);

    Pass(700);
    EXPECT_EQ(energy.Progress().TotalEnergy, 11) << "the routine counts real time";

    // The clock is now 2000 seconds after the spend. The point due at 600 was credited before the
    // restart; those due at 1200 and 1800 are still open, which makes 13 below. Now() is evaluated
    // before Boot ends the session it reads from.
    EnergyDataController& later = Boot(Now().AddSeconds(1300));
    EXPECT_EQ(later.Progress().TotalEnergy, 11) << "nothing is credited before the routine runs";
    later.StartRestore();
    EXPECT_EQ(later.Progress().TotalEnergy, 13);
}

TEST_F(EnergyDataControllerTest, GrantsHaveNoCapAndDoNotStartRegeneration) {
    EnergyDataController& energy = BootWith(Record(0, -3600));

    // The second argument asks for silence; with false the new count goes out on the energy
    // channel.
    energy.AddEnergy(30, false);
    EXPECT_EQ(energy.Progress().TotalEnergy, 30);
    EXPECT_FALSE(energy.IsRestoring());
    EXPECT_EQ(energyChannel_.values, std::vector<int>{30});
    EXPECT_EQ(timerChannel_.values, std::vector<int>{0});

    energy.StartRestore();
    Pass(3600);
    // A count above the cap is neither raised by regeneration nor cut back to 20.
    EXPECT_EQ(energy.Progress().TotalEnergy, 30);
    EXPECT_FALSE(energy.IsRestoring()) << "the routine ends at its first tick above the cap";

    // 30 - 40 would be -10, so the count stops at 0.
    energy.AddEnergy(-40, true);
    EXPECT_EQ(energy.Progress().TotalEnergy, 0) << "never negative";
    EXPECT_EQ(energyChannel_.values, std::vector<int>{30}) << "a silent grant raises no energy channel";
    EXPECT_EQ(Boot().Progress().TotalEnergy, 0);
}

TEST_F(EnergyDataControllerTest, SpendsFloorAtZeroAndRaiseTheNewCount) {
    EnergyDataController& energy = BootWith(Record(3, 300));

    energy.UseEnergy(5);

    EXPECT_EQ(energy.Progress().TotalEnergy, 0);
    ASSERT_FALSE(energyChannel_.values.empty());
    // Only the first value is checked: it must be the count after the floor, not -2.
    EXPECT_EQ(energyChannel_.values.front(), 0);
    EXPECT_EQ(Boot().Progress().TotalEnergy, 0);
}

TEST_F(EnergyDataControllerTest, TheRoutineRedrawsTheCountSilentlyAndTheTimerEverySecond) {
    EnergyDataController& energy = BootWith(Record(10, -1));

    energy.StartRestore();
    // The silent channel carries 0 and not the count, so what matters here is how often it was
    // raised.
    EXPECT_EQ(silentChannel_.values, (std::vector<int>{0, 0})) << "its first step, then the credited point";
    EXPECT_EQ(timerChannel_.values.size(), 2U);
    EXPECT_TRUE(energyChannel_.values.empty()) << "regeneration does not animate the counter";

    // The routine ticks after one and after two seconds, which takes the timer from 2 to 4. The
    // next point is due only at 599 seconds, so the silent channel stays at 2.
    World().StepSeconds(2.5, 0.25);
    EXPECT_EQ(timerChannel_.values.size(), 4U);
    EXPECT_EQ(silentChannel_.values.size(), 2U);
}

TEST_F(EnergyDataControllerTest, ASpendWhileRegeneratingKeepsThePeriodRunning) {
    EnergyDataController& energy = Boot();
    energy.UseEnergy(5);
    Pass(400);

    energy.UseEnergy(5);

    // The second spend comes at 400 seconds and leaves the due time of the first alone. Restarting
    // the period would move it to 1000 and cost the player the time already waited.
    EXPECT_EQ(energy.Progress().NextEnergyTime, kStart.AddSeconds(600));
    Pass(201);
    EXPECT_EQ(energy.Progress().TotalEnergy, 11);
}

TEST_F(EnergyDataControllerTest, ASpendRightAfterACatchUpThatReachedTheCapStartsAWholePeriod) {
    // Away for two hours with 10: the first tick fills up to 20 and leaves its due time in the past.
    EnergyDataController& energy = BootWith(Record(10, -7200));
    energy.StartRestore();
    // One frame is too short for the routine's next tick, so the count is full while the routine
    // still runs. That is the state this test needs.
    World().StepFrames(1);
    ASSERT_EQ(energy.Progress().TotalEnergy, 20);
    ASSERT_TRUE(energy.IsRestoring()) << "the routine ends at its next tick";

    energy.UseEnergy(5);

    // Ten points from -7200 leave the due time at -1200. Keeping it because the routine is still
    // running would give points back at the next tick.
    EXPECT_EQ(energy.Progress().NextEnergyTime, kStart.AddSeconds(600));
    Pass(1.0);
    EXPECT_EQ(energy.Progress().TotalEnergy, 15) << "no point back at once";
    // 1 + 598 = 599 seconds since the spend, just short of the period; two more seconds pass it.
    Pass(598);
    EXPECT_EQ(energy.Progress().TotalEnergy, 15);
    Pass(2);
    EXPECT_EQ(energy.Progress().TotalEnergy, 16) << "a whole period after the spend";
}

TEST_F(EnergyDataControllerTest, AdRefillsRefillOnlyAfterTheirPeriod) {
    SaveEnergyDataClass start = DefaultsAt(kStart);
    start.ByAdAttempts = 0;
    start.RefreshAttemptsTime = kStart.AddHours(2);
    EnergyDataController& energy = BootWith(start);

    energy.ReduceAttemptsByAd();
    // With no refill left the count stays at 0 instead of going negative.
    EXPECT_EQ(energy.Progress().ByAdAttempts, 0);

    World().Clock().SetFixed(kStart.AddHours(2));
    energy.CheckRefreshTime();
    EXPECT_EQ(energy.Progress().ByAdAttempts, 0) << "exactly at the refresh time";

    // The smallest move past the refresh time is enough, so the comparison is strict.
    World().Clock().Advance(engine::TimeSpan(1));
    energy.CheckRefreshTime();
    EXPECT_EQ(energy.Progress().ByAdAttempts, 3);
    // The next refresh is counted from the moment of this one, not from the time that was due.
    EXPECT_EQ(energy.Progress().RefreshAttemptsTime, Now().AddDays(1));

    energy.ReduceAttemptsByAd();
    EXPECT_EQ(Boot(Now()).Progress().ByAdAttempts, 2);
}

TEST_F(EnergyDataControllerTest, AResetDuringRegenerationEndsTheRoutine) {
    EnergyDataController& energy = Boot();
    energy.UseEnergy(15);
    ASSERT_TRUE(energy.IsRestoring());

    energy.ResetData();

    EXPECT_FALSE(energy.IsRestoring());
    EXPECT_EQ(energy.Progress().TotalEnergy, 20);
    EXPECT_FALSE(FileExists());
    EXPECT_TRUE(log_.Contains("Reset Energy data complete!"));

    // The ended routine must not be mistaken for a running one, or energy would stop coming back
    // after a reset.
    energy.UseEnergy(5);
    EXPECT_TRUE(energy.IsRestoring()) << "a spend after the reset starts regeneration again";
}

} // namespace
