#include "engine/core/World.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class Host : public Component {
public:
    std::vector<std::string> log;

    Routine GameTimeTicker(double period) {
        for (int i = 0;; ++i) {
            log.push_back("game" + std::to_string(i));
            co_await WaitForSeconds(period);
        }
    }
    Routine RealTimeTicker(double period) {
        for (int i = 0;; ++i) {
            log.push_back("real" + std::to_string(i));
            co_await WaitForSecondsRealtime(period);
        }
    }
    Routine Child() {
        log.push_back("child-start");
        co_await NextFrame();
        log.push_back("child-end");
    }
    Routine Parent() {
        log.push_back("parent-start");
        co_await Child();
        log.push_back("parent-end");
    }
    Routine UntilFlag(const bool& flag) {
        co_await WaitUntil([&flag] { return flag; });
        log.push_back("flag");
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
    Routine FixedWaiter() {
        co_await WaitForFixedUpdate();
        log.push_back(GetWorld().Time().InFixedStep() ? "in-fixed" : "not-fixed");
    }
    // Waits for a step, then a frame, then a step again.
    Routine FixedThenFrame(std::string name) {
        for (;;) {
            co_await WaitForFixedUpdate();
            log.push_back(name + "-fixed");
            co_await NextFrame();
        }
    }
};

struct Fixture : ::testing::Test {
    World world;
    Host& host = world.CreateGameObject("host").AddComponent<Host>();
};

} // namespace

TEST_F(Fixture, RoutineRunsAtOnceUntilItsFirstWait) {
    host.StartRoutine(host.GameTimeTicker(1.0));
    EXPECT_EQ(host.log, (std::vector<std::string>{"game0"}));
}

TEST_F(Fixture, GameTimeWaitsFreezeAtScaleZeroWhileRealTimeWaitsGoOn) {
    host.StartRoutine(host.GameTimeTicker(0.5));
    host.StartRoutine(host.RealTimeTicker(0.5));
    host.log.clear();
    world.Time().SetTimeScale(0.0f);
    world.StepSeconds(2.0, 0.1);
    EXPECT_EQ(host.log, (std::vector<std::string>{"real1", "real2", "real3", "real4"}));
    host.log.clear();
    world.Time().SetTimeScale(1.0f);
    world.StepSeconds(0.55, 0.1);
    EXPECT_EQ(host.log, (std::vector<std::string>{"game1", "real5"}));
}

TEST_F(Fixture, StopByHandleAndByDisableAndByDeactivation) {
    const RoutineHandle a = host.StartRoutine(host.GameTimeTicker(0.1));
    EXPECT_TRUE(host.IsRoutineRunning(a));
    host.StopRoutine(a);
    EXPECT_FALSE(host.IsRoutineRunning(a));
    host.StopRoutine(a); // stopping twice is harmless

    const RoutineHandle b = host.StartRoutine(host.GameTimeTicker(0.1));
    host.SetEnabled(false);
    EXPECT_FALSE(host.IsRoutineRunning(b));
    host.SetEnabled(true);

    const RoutineHandle c = host.StartRoutine(host.GameTimeTicker(0.1));
    host.GetGameObject().SetActive(false);
    EXPECT_FALSE(host.IsRoutineRunning(c));
    host.log.clear();
    world.StepSeconds(1.0, 0.1);
    EXPECT_TRUE(host.log.empty());
    // An inactive component cannot start routines.
    EXPECT_FALSE(host.StartRoutine(host.GameTimeTicker(0.1)).IsValid());
}

TEST_F(Fixture, AwaitingAChildRoutineResumesAfterItEnds) {
    host.StartRoutine(host.Parent());
    EXPECT_EQ(host.log, (std::vector<std::string>{"parent-start", "child-start"}));
    world.StepFrames(2);
    EXPECT_EQ(host.log, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-end"}));
}

TEST_F(Fixture, StoppingAParentStopsTheChildItWaitsOn) {
    const RoutineHandle p = host.StartRoutine(host.Parent());
    host.StopRoutine(p);
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
    world.StepFrames(3);
    EXPECT_EQ(host.log, (std::vector<std::string>{"parent-start", "child-start"}));
}

TEST_F(Fixture, WaitUntilAndOtherRoutineWaits) {
    bool flag = false;
    const RoutineHandle h = host.StartRoutine(host.UntilFlag(flag));
    world.StepFrames(3);
    EXPECT_TRUE(host.log.empty());
    flag = true;
    world.StepFrames(1);
    EXPECT_EQ(host.log, (std::vector<std::string>{"flag"}));
    EXPECT_FALSE(host.IsRoutineRunning(h));
}

TEST_F(Fixture, ExceptionEndsOnlyThatRoutineAndIsLoggedAsAnError) {
    const LogCapture errors(LogCapture::Echo::Off, LogLevel::Error);
    const RoutineHandle bad = host.StartRoutine(host.Throws());
    const RoutineHandle good = host.StartRoutine(host.GameTimeTicker(0.01));
    world.StepFrames(2);
    EXPECT_FALSE(host.IsRoutineRunning(bad));
    EXPECT_TRUE(host.IsRoutineRunning(good));
    EXPECT_TRUE(errors.Contains(LogLevel::Error, "Routine ended by an exception: boom"));
}

TEST_F(Fixture, FixedStepWaitResumesInsideThePhysicsStep) {
    host.StartRoutine(host.FixedWaiter());
    world.Step(0.02);
    EXPECT_EQ(host.log, (std::vector<std::string>{"in-fixed"}));
}

// A step's pass is skipped while no routine waits for one, so every way into and out of that wait
// must keep the count of those that do.
TEST_F(Fixture, FixedStepWaitsResumeAfterOthersWereStoppedWhileWaitingOrLeftTheWait) {
    const RoutineHandle stopped = host.StartRoutine(host.FixedWaiter());
    host.StartRoutine(host.FixedThenFrame("a"));
    host.StopRoutine(stopped);
    world.Step(0.02);
    EXPECT_EQ(host.log, (std::vector<std::string>{"a-fixed"}));
    // "a" waits for a frame now, nothing for a step; a waiter started now is still seen.
    host.log.clear();
    host.StartRoutine(host.FixedWaiter());
    for (int frame = 0; frame < 3; ++frame) {
        world.Step(0.02);
    }
    EXPECT_EQ(host.log, (std::vector<std::string>{"in-fixed", "a-fixed"}));
}

TEST_F(Fixture, DestroyStopsRoutinesAndPendingInvokes) {
    int calls = 0;
    host.StartRoutine(host.GameTimeTicker(0.1));
    host.Invoke([&calls] { ++calls; }, 0.5);
    world.Destroy(host.GetGameObject());
    world.StepSeconds(1.0, 0.1);
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
    EXPECT_EQ(calls, 0);
}

TEST_F(Fixture, InvokeRunsAfterGameTimeDelayAndCanBeCancelled) {
    std::vector<int> calls;
    host.Invoke([&calls] { calls.push_back(1); }, 0.3, 1);
    host.Invoke([&calls] { calls.push_back(2); }, 0.3, 2);
    host.CancelInvoke(2);
    world.Time().SetTimeScale(0.0f);
    world.StepSeconds(1.0, 0.1);
    EXPECT_TRUE(calls.empty());
    world.Time().SetTimeScale(1.0f);
    world.StepSeconds(0.35, 0.1);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    EXPECT_FALSE(host.IsInvoking(1));
}

TEST_F(Fixture, AStaleHandleStaysStaleWhenItsSlotIsReused) {
    const RoutineHandle first = host.StartRoutine(host.GameTimeTicker(1.0));
    host.StopRoutine(first);
    const RoutineHandle second = host.StartRoutine(host.RealTimeTicker(1.0)); // takes the freed slot
    EXPECT_NE(first, second);
    EXPECT_FALSE(host.IsRoutineRunning(first));
    host.StopRoutine(first); // must not touch the routine now in its slot
    EXPECT_TRUE(host.IsRoutineRunning(second));
    EXPECT_EQ(world.Routines().RunningCount(), 1u);
}

TEST_F(Fixture, StoppingOneOwnersRoutinesLeavesTheOthersRunning) {
    Host& other = world.CreateGameObject("other").AddComponent<Host>();
    const RoutineHandle mine = host.StartRoutine(host.Parent()); // a parent and its child
    const RoutineHandle theirs = other.StartRoutine(other.GameTimeTicker(0.1));
    const RoutineHandle mineToo = host.StartRoutine(host.GameTimeTicker(0.1));
    EXPECT_EQ(world.Routines().RunningCount(), 4u);
    host.StopAllRoutines();
    EXPECT_FALSE(host.IsRoutineRunning(mine));
    EXPECT_FALSE(host.IsRoutineRunning(mineToo));
    EXPECT_TRUE(other.IsRoutineRunning(theirs));
    EXPECT_EQ(world.Routines().RunningCount(), 1u);
    other.log.clear();
    world.StepSeconds(0.25, 0.05);
    EXPECT_EQ(other.log.size(), 2u);
    EXPECT_EQ(host.log, (std::vector<std::string>{"parent-start", "child-start", "game0"}));
}
