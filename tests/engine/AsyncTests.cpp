#include "engine/async/CancellationTokenSource.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCombinators.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/TaskScheduler.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

Task<> LogAroundDelay(TaskScheduler& scheduler, double seconds, TimeKind kind, CancellationToken token,
                      Lines& log, std::string name) {
    log.push_back(name + " start");
    co_await scheduler.Delay(seconds, kind, token);
    log.push_back(name + " done");
}

Task<> AwaitAndLog(Task<> awaited, Lines& log, std::string name) {
    co_await awaited;
    log.push_back(name + " after");
}

Task<int> DelayedValue(TaskScheduler& scheduler, double seconds, int value) {
    co_await scheduler.Delay(seconds, TimeKind::Scaled);
    co_return value;
}

Task<int> AddOne(Task<int> source) {
    co_return co_await source + 1;
}

Task<> ThrowAfterFrame(TaskScheduler& scheduler, std::exception_ptr error) {
    co_await scheduler.NextFrame();
    std::rethrow_exception(error);
}

Task<> ThrowAtOnce() {
    throw std::runtime_error("before any wait");
    co_return;
}

// Names parameterised cases after their `name` field.
struct CaseName {
    template <typename Param> std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return info.param.name;
    }
};

class AsyncTaskTest : public ::testing::Test {
protected:
    // One frame: real time moves by `realDelta`, game time by `realDelta * timeScale`.
    void Step(double realDelta, double timeScale = 1.0) {
        now_.realTime += realDelta;
        now_.scaledTime += realDelta * timeScale;
        ++now_.frameCount;
        scheduler_.Tick(now_);
    }

    Lines log_;
    TimeSnapshot now_;
    TaskScheduler scheduler_;
};

} // namespace

TEST_F(AsyncTaskTest, TaskRunsAtOnceUntilItsFirstWaitAndResumesAtATick) {
    const Task<> task = LogAroundDelay(scheduler_, 0.0, TimeKind::Scaled, {}, log_, "t");
    EXPECT_EQ(log_, (Lines{"t start"}));
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    EXPECT_FALSE(task.IsCompleted());

    Step(0.1);
    EXPECT_EQ(log_, (Lines{"t start", "t done"}));
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

TEST_F(AsyncTaskTest, TaskWithoutWaitsCompletesInsideTheCall) {
    const Task<int> value = AddOne(Task<int>::FromResult(41));
    ASSERT_EQ(value.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(value.Result(), 42);
    EXPECT_EQ(Task<>().Status(), TaskStatus::Succeeded);
}

TEST_F(AsyncTaskTest, DroppingTheHandleDoesNotStopTheCoroutine) {
    { const Task<> dropped = LogAroundDelay(scheduler_, 0.5, TimeKind::Real, {}, log_, "t"); }
    Step(0.5);
    Step(0.5);
    EXPECT_EQ(log_, (Lines{"t start", "t done"}));
}

TEST_F(AsyncTaskTest, AwaitingGivesTheResultAndMoveOnlyResultsMoveOut) {
    const Task<int> chained = AddOne(DelayedValue(scheduler_, 0.25, 9));
    const Task<std::unique_ptr<int>> boxed = []() -> Task<std::unique_ptr<int>> {
        co_return std::make_unique<int>(5);
    }();
    const Task<int> unboxed = [](Task<std::unique_ptr<int>> source) -> Task<int> {
        const std::unique_ptr<int> box = co_await std::move(source);
        co_return *box;
    }(boxed);

    EXPECT_EQ(unboxed.Result(), 5);
    EXPECT_THROW((void)chained.Result(), std::logic_error) << "pending";
    Step(0.25);
    Step(0.25);
    EXPECT_EQ(chained.Result(), 10);
}

struct FailureCase {
    const char* name;
    std::exception_ptr error;
    TaskStatus expected;
};

class AsyncTaskFailureTest : public AsyncTaskTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AsyncTaskFailureTest, ExceptionReachesTheAwaiterAndSetsBothStatuses) {
    const Task<> inner = ThrowAfterFrame(scheduler_, GetParam().error);
    const Task<> outer = AwaitAndLog(inner, log_, "outer");
    Step(0.1);
    Step(0.1);

    EXPECT_EQ(inner.Status(), GetParam().expected);
    EXPECT_EQ(outer.Status(), GetParam().expected);
    EXPECT_TRUE(log_.empty()) << "the awaiter went on past a failed await";
    EXPECT_EQ(MessageOf(outer.Exception()), MessageOf(GetParam().error));
    EXPECT_ANY_THROW(outer.Result());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, AsyncTaskFailureTest,
    ::testing::Values(FailureCase{"Fault", std::make_exception_ptr(std::runtime_error("boom")),
                                  TaskStatus::Faulted},
                      FailureCase{"Cancel", std::make_exception_ptr(OperationCanceledException("stopped")),
                                  TaskStatus::Canceled}),
    CaseName{});

TEST_F(AsyncTaskTest, ExceptionBeforeTheFirstWaitFaultsTheReturnedTask) {
    Task<> task;
    EXPECT_NO_THROW(task = ThrowAtOnce());
    EXPECT_EQ(task.Status(), TaskStatus::Faulted);
    EXPECT_EQ(MessageOf(task.Exception()), "before any wait");
}

TEST_F(AsyncTaskTest, AwaitersOfAFinishedTaskResumeSynchronouslyInRegistrationOrder) {
    TaskCompletionSource<> source;
    const Task<> first = AwaitAndLog(source.GetTask(), log_, "first");
    const Task<> second = AwaitAndLog(source.GetTask(), log_, "second");
    log_.push_back("completing");

    EXPECT_TRUE(source.TrySetResult());
    log_.push_back("completed");
    EXPECT_FALSE(source.TrySetResult()) << "an outcome is set once";

    EXPECT_EQ(log_, (Lines{"completing", "first after", "second after", "completed"}));
    EXPECT_EQ(second.Status(), TaskStatus::Succeeded);
}

TEST_F(AsyncTaskTest, FinishedCoroutineReleasesItsArgumentsBeforeItsAwaitersResume) {
    struct Guard {
        Lines* log;
        Guard(Lines& target) : log(&target) {}
        Guard(const Guard& other) : log(other.log) {}
        ~Guard() { log->push_back("argument released"); }
    };
    TaskCompletionSource<> gate;
    const Task<> inner = [](Task<> awaited, Guard) -> Task<> { co_await awaited; }(gate.GetTask(),
                                                                                   Guard(log_));
    const Task<> outer = AwaitAndLog(inner, log_, "outer");
    log_.clear();
    gate.TrySetResult();
    EXPECT_EQ(log_, (Lines{"argument released", "outer after"}));
}

TEST_F(AsyncTaskTest, SourceDestroyedWithoutOutcomeCancelsAndFreesItsAwaiters) {
    const auto held = std::make_shared<int>(0);
    auto source = std::make_unique<TaskCompletionSource<>>();
    const Task<> awaiting = [](Task<> awaited, std::shared_ptr<int> keep, Lines& log) -> Task<> {
        co_await awaited;
        log.push_back("resumed " + std::to_string(*keep));
    }(source->GetTask(), held, log_);
    EXPECT_EQ(held.use_count(), 2);

    source.reset();
    EXPECT_EQ(awaiting.Status(), TaskStatus::Canceled);
    EXPECT_EQ(held.use_count(), 1) << "the awaiting frame was not freed";
    EXPECT_TRUE(log_.empty());
}

TEST_F(AsyncTaskTest, ForgottenTaskReportsOnlyFaults) {
    std::vector<std::string> faults;
    const auto record = [&faults](std::exception_ptr error) { faults.push_back(MessageOf(error)); };
    CancellationTokenSource cancel;

    ThrowAfterFrame(scheduler_, std::make_exception_ptr(std::runtime_error("lost"))).Forget(record);
    LogAroundDelay(scheduler_, 1.0, TimeKind::Real, cancel.Token(), log_, "c").Forget(record);
    LogAroundDelay(scheduler_, 0.0, TimeKind::Real, {}, log_, "ok").Forget(record);
    cancel.Cancel();
    Step(0.1);
    Step(0.1);
    EXPECT_EQ(faults, (std::vector<std::string>{"lost"}));

    const engine::LogCapture errors(engine::LogCapture::Echo::Off, engine::LogLevel::Error);
    ThrowAtOnce().Forget();
    EXPECT_TRUE(errors.Contains(engine::LogLevel::Error, "before any wait"));
}

struct DelayCase {
    const char* name;
    TimeKind kind;
    double seconds;
    double timeScale;
    // Index of the 0.25 s frame whose tick completes the delay, or -1 for none of the eight.
    int completingFrame;
};

class AsyncDelayTest : public AsyncTaskTest, public ::testing::WithParamInterface<DelayCase> {};

// The delay is started between ticks, so it counts from the first frame's clocks (0.25 s).
TEST_P(AsyncDelayTest, DelayCompletesAtTheFirstTickItsClockReaches) {
    const DelayCase& c = GetParam();
    const Task<> task = LogAroundDelay(scheduler_, c.seconds, c.kind, {}, log_, "d");
    int completedAt = -1;
    for (int frame = 0; frame < 8 && completedAt < 0; ++frame) {
        Step(0.25, c.timeScale);
        if (task.IsCompleted()) {
            completedAt = frame;
        }
    }
    EXPECT_EQ(completedAt, c.completingFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, AsyncDelayTest,
    ::testing::Values(DelayCase{"ScaledAtNormalSpeed", TimeKind::Scaled, 0.5, 1.0, 2},
                      DelayCase{"ScaledAtHalfSpeed", TimeKind::Scaled, 0.5, 0.5, 4},
                      DelayCase{"ScaledWhileGameTimeStandsStill", TimeKind::Scaled, 0.5, 0.0, -1},
                      DelayCase{"RealWhileGameTimeStandsStill", TimeKind::Real, 0.5, 0.0, 2},
                      DelayCase{"ZeroWhileGameTimeStandsStill", TimeKind::Scaled, 0.0, 0.0, 0},
                      DelayCase{"Negative", TimeKind::Real, -3.0, 1.0, 0}),
    CaseName{});

TEST_F(AsyncTaskTest, ScaledDelayResumesWhenGameTimeRunsAgain) {
    const Task<> task = LogAroundDelay(scheduler_, 0.5, TimeKind::Scaled, {}, log_, "d");
    Step(0.25);
    for (int i = 0; i < 10; ++i) {
        Step(0.25, 0.0);
    }
    EXPECT_FALSE(task.IsCompleted());
    Step(0.25);
    EXPECT_FALSE(task.IsCompleted());
    Step(0.25);
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(AsyncTaskTest, WaitStartedDuringATickCountsFromThatTick) {
    const Task<> task = [](TaskScheduler& scheduler, Lines& log) -> Task<> {
        co_await scheduler.Delay(0.5, TimeKind::Real);
        log.push_back("first");
        co_await scheduler.Delay(0.5, TimeKind::Real);
        log.push_back("second");
        co_await scheduler.Delay(0.0, TimeKind::Real);
        log.push_back("zero");
    }(scheduler_, log_);

    Step(0.25); // the first delay starts here, at 0.25
    Step(0.25);
    EXPECT_TRUE(log_.empty());
    Step(0.25); // 0.75: first; the second starts at this tick's 0.75
    EXPECT_EQ(log_, (Lines{"first"}));
    Step(0.25);
    EXPECT_EQ(log_, (Lines{"first"}));
    Step(0.25); // 1.25: second; a zero delay started inside a tick waits for the next one
    EXPECT_EQ(log_, (Lines{"first", "second"}));
    Step(0.25);
    EXPECT_EQ(log_, (Lines{"first", "second", "zero"}));
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

TEST_F(AsyncTaskTest, NextFrameResumesAtTheTickOfALaterFrame) {
    Step(0.1);
    const Task<> task = [](TaskScheduler& scheduler, Lines& log) -> Task<> {
        co_await scheduler.NextFrame();
        log.push_back("one");
        co_await scheduler.NextFrame();
        log.push_back("two");
    }(scheduler_, log_);

    Step(0.1); // ends the frame it was started in
    EXPECT_TRUE(log_.empty());
    Step(0.1);
    EXPECT_EQ(log_, (Lines{"one"}));
    scheduler_.Tick(now_); // the same frame again
    EXPECT_EQ(log_, (Lines{"one"}));
    Step(0.1);
    EXPECT_EQ(log_, (Lines{"one", "two"}));
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(AsyncTaskTest, WaitUntilChecksOncePerTick) {
    int checks = 0;
    bool ready = false;
    const Task<> task = [](TaskScheduler& scheduler, int& counter, const bool& flag) -> Task<> {
        co_await scheduler.WaitUntil([&counter, &flag] {
            ++counter;
            return flag;
        });
    }(scheduler_, checks, ready);
    EXPECT_EQ(checks, 0);

    Step(0.1);
    Step(0.1);
    EXPECT_EQ(checks, 2);
    ready = true;
    Step(0.1);
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    Step(0.1);
    EXPECT_EQ(checks, 3);
}

TEST_F(AsyncTaskTest, ThrowingConditionFaultsTheWaitingTask) {
    const Task<> task = [](TaskScheduler& scheduler) -> Task<> {
        co_await scheduler.WaitUntil([]() -> bool { throw std::runtime_error("bad condition"); });
    }(scheduler_);
    Step(0.1);
    ASSERT_EQ(task.Status(), TaskStatus::Faulted);
    EXPECT_EQ(MessageOf(task.Exception()), "bad condition");
}

TEST_F(AsyncTaskTest, CancellingAPendingDelayCancelsAtOnceAndReachesTheAwaiter) {
    CancellationTokenSource source;
    const Task<> inner = LogAroundDelay(scheduler_, 10.0, TimeKind::Real, source.Token(), log_, "inner");
    const Task<> outer = AwaitAndLog(inner, log_, "outer");
    Step(1.0);
    ASSERT_EQ(outer.Status(), TaskStatus::Pending);

    source.Cancel();
    EXPECT_EQ(inner.Status(), TaskStatus::Canceled) << "resumed inside Cancel, before any tick";
    EXPECT_EQ(outer.Status(), TaskStatus::Canceled);
    EXPECT_EQ(log_, (Lines{"inner start"}));
    Step(20.0);
    EXPECT_EQ(scheduler_.PendingCount(), 0u);
    EXPECT_EQ(log_, (Lines{"inner start"}));
}

TEST_F(AsyncTaskTest, AlreadyCancelledTokenEndsTheTaskWithoutSuspending) {
    CancellationTokenSource source;
    source.Cancel();
    const Task<> task = LogAroundDelay(scheduler_, 1.0, TimeKind::Scaled, source.Token(), log_, "t");
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    EXPECT_EQ(scheduler_.PendingCount(), 0u);
}

TEST_F(AsyncTaskTest, CancellationIsThrownInsideTheTaskAndCanBeCaught) {
    CancellationTokenSource source;
    const Task<int> task = [](TaskScheduler& scheduler, CancellationToken token) -> Task<int> {
        bool cancelled = false;
        try {
            co_await scheduler.WaitUntil([] { return false; }, token);
        } catch (const OperationCanceledException&) {
            cancelled = true;
        }
        co_await scheduler.NextFrame();
        co_return cancelled ? 7 : 0;
    }(scheduler_, source.Token());

    Step(0.1);
    source.Cancel();
    EXPECT_FALSE(task.IsCompleted());
    // The frame resumed inside Cancel, between ticks: its NextFrame belongs to the coming frame.
    Step(0.1);
    EXPECT_FALSE(task.IsCompleted());
    Step(0.1);
    EXPECT_EQ(task.Result(), 7);
}

TEST_F(AsyncTaskTest, CancellingFromAnotherTaskDuringATickSkipsTheCancelledWait) {
    CancellationTokenSource source;
    const Task<> victim = LogAroundDelay(scheduler_, 0.0, TimeKind::Real, source.Token(), log_, "victim");
    const Task<> canceller = [](TaskScheduler& scheduler, CancellationTokenSource& toCancel) -> Task<> {
        co_await scheduler.Delay(0.0, TimeKind::Real);
        toCancel.Cancel();
    }(scheduler_, source);
    // Started after the victim, so resumed after it in the same tick: the victim is done first.
    Step(0.1);
    EXPECT_EQ(victim.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(canceller.Status(), TaskStatus::Succeeded);

    CancellationTokenSource second;
    const Task<> early = [](TaskScheduler& scheduler, CancellationTokenSource& toCancel) -> Task<> {
        co_await scheduler.Delay(0.0, TimeKind::Real);
        toCancel.Cancel();
    }(scheduler_, second);
    const Task<> late = LogAroundDelay(scheduler_, 0.0, TimeKind::Real, second.Token(), log_, "late");
    Step(0.1);
    EXPECT_EQ(late.Status(), TaskStatus::Canceled);
    EXPECT_EQ(early.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(log_, (Lines{"victim start", "victim done", "late start"}));
}

enum class Outcome { Succeed, Fault, Cancel };

struct WhenAllCase {
    const char* name;
    std::vector<Outcome> outcomes;
    TaskStatus expected;
    std::string message;
};

class AsyncWhenAllTest : public AsyncTaskTest, public ::testing::WithParamInterface<WhenAllCase> {};

TEST_P(AsyncWhenAllTest, CompletesAfterTheLastAndTakesTheFirstFailureInListOrder) {
    const WhenAllCase& c = GetParam();
    std::vector<TaskCompletionSource<>> sources(c.outcomes.size());
    std::vector<Task<>> tasks;
    for (const TaskCompletionSource<>& source : sources) {
        tasks.push_back(source.GetTask());
    }
    const Task<> all = WhenAll(tasks);
    // Completed back to front, so list order and completion order differ.
    for (std::size_t i = sources.size(); i-- > 0;) {
        EXPECT_EQ(all.Status(), TaskStatus::Pending);
        switch (c.outcomes[i]) {
        case Outcome::Succeed:
            sources[i].TrySetResult();
            break;
        case Outcome::Fault:
            sources[i].TrySetException(
                std::make_exception_ptr(std::runtime_error("fault " + std::to_string(i))));
            break;
        case Outcome::Cancel:
            sources[i].TrySetCanceled();
            break;
        }
    }
    EXPECT_EQ(all.Status(), c.expected);
    if (!c.message.empty()) {
        EXPECT_EQ(MessageOf(all.Exception()), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, AsyncWhenAllTest,
    ::testing::Values(
        WhenAllCase{
            "AllSucceed", {Outcome::Succeed, Outcome::Succeed, Outcome::Succeed}, TaskStatus::Succeeded, ""},
        WhenAllCase{
            "OneCancelled", {Outcome::Succeed, Outcome::Cancel, Outcome::Succeed}, TaskStatus::Canceled, ""},
        WhenAllCase{"FaultBeatsEarlierCancel",
                    {Outcome::Cancel, Outcome::Fault, Outcome::Succeed},
                    TaskStatus::Faulted,
                    "fault 1"},
        WhenAllCase{
            "FirstFaultInListOrder", {Outcome::Fault, Outcome::Fault}, TaskStatus::Faulted, "fault 0"}),
    CaseName{});

TEST_F(AsyncTaskTest, WhenAllGivesResultsInListOrder) {
    const Task<std::vector<int>> all = WhenAll(std::vector<Task<int>>{
        DelayedValue(scheduler_, 0.75, 1), DelayedValue(scheduler_, 0.25, 2), Task<int>::FromResult(3)});
    Step(0.25);
    Step(0.25);
    EXPECT_FALSE(all.IsCompleted());
    Step(0.25);
    Step(0.25);
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));

    EXPECT_EQ(WhenAll(std::vector<Task<>>{}).Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(WhenAll(std::vector<Task<int>>{}).Result().empty());
}

TEST_F(AsyncTaskTest, WhenAnyGivesTheIndexOfTheFirstToCompleteWhateverItsOutcome) {
    TaskCompletionSource<int> failing;
    const Task<std::size_t> any = WhenAny(std::vector<Task<int>>{
        DelayedValue(scheduler_, 0.5, 0), failing.GetTask(), DelayedValue(scheduler_, 0.25, 2)});
    Step(0.25);
    EXPECT_FALSE(any.IsCompleted());
    Step(0.25); // the third completes here
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("late")));
    EXPECT_EQ(any.Result(), 2u);

    TaskCompletionSource<> first;
    const Task<std::size_t> alreadyDone = WhenAny(std::vector<Task<>>{first.GetTask(), Task<>()});
    EXPECT_EQ(alreadyDone.Result(), 1u);
    TaskCompletionSource<> pending;
    const Task<std::size_t> faultWins = WhenAny(std::vector<Task<>>{pending.GetTask(), first.GetTask()});
    first.TrySetException(std::make_exception_ptr(std::runtime_error("x")));
    EXPECT_EQ(faultWins.Result(), 1u);

    EXPECT_THROW(static_cast<void>(WhenAny(std::vector<Task<>>{})), std::invalid_argument);
}

TEST_F(AsyncTaskTest, CombinatorsTakeTasksOfMixedTypesOneByOne) {
    TaskCompletionSource<> gate;
    const Task<int> value = DelayedValue(scheduler_, 0.25, 4);
    const Task<> joined = [](Task<int> first, Task<> second, Lines& log) -> Task<> {
        co_await WhenAll(first, second);
        log.push_back("all " + std::to_string(first.Result()));
    }(value, gate.GetTask(), log_);
    const Task<std::size_t> first = WhenAny(gate.GetTask(), value);

    Step(0.25);
    Step(0.25);
    EXPECT_EQ(first.Result(), 1u);
    EXPECT_FALSE(joined.IsCompleted());
    gate.TrySetResult();
    EXPECT_EQ(log_, (Lines{"all 4"}));

    TaskCompletionSource<int> failing;
    const Task<> failed = WhenAll(failing.GetTask(), Task<>());
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("typed fault")));
    ASSERT_EQ(failed.Status(), TaskStatus::Faulted);
    EXPECT_EQ(MessageOf(failed.Exception()), "typed fault");
}

TEST(AsyncSchedulerTeardownTest, DestroyingTheSchedulerFreesEverySuspendedTask) {
    Lines log;
    const auto held = std::make_shared<int>(0);
    auto scheduler = std::make_unique<TaskScheduler>();
    const Task<> delayed = [](TaskScheduler& s, std::shared_ptr<int> keep, Lines& out) -> Task<> {
        co_await s.Delay(100.0, TimeKind::Real);
        out.push_back("delayed " + std::to_string(*keep));
    }(*scheduler, held, log);
    const Task<> condition = [](TaskScheduler& s, std::shared_ptr<int> keep) -> Task<> {
        // Built before the await: GCC 12 destroys a lambda made inside a co_await expression twice.
        std::function<bool()> isSet = [keep] { return *keep > 0; };
        co_await s.WaitUntil(std::move(isSet));
    }(*scheduler, held);
    const Task<> awaiting = AwaitAndLog(delayed, log, "awaiting");
    const Task<> all = WhenAll({delayed, condition});
    const Task<std::size_t> any = WhenAny(std::vector<Task<>>{awaiting, condition});
    const ScheduledCallback callback =
        scheduler->ScheduleCallback(100.0, TimeKind::Real, [held, &log] { log.push_back("callback"); });
    SchedulerAwaitable unused = scheduler->NextFrame();
    scheduler->Tick({1.0, 1.0, 1});
    ASSERT_GT(held.use_count(), 3);

    scheduler.reset();
    EXPECT_EQ(held.use_count(), 1) << "a frame, a condition or a callback outlived its scheduler";
    for (const Task<>& task : {delayed, condition, awaiting, all}) {
        EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    }
    EXPECT_EQ(any.Status(), TaskStatus::Canceled);
    EXPECT_FALSE(callback.IsPending());
    EXPECT_TRUE(log.empty());

    const Task<> late = [](SchedulerAwaitable wait) -> Task<> {
        co_await std::move(wait);
    }(std::move(unused));
    EXPECT_EQ(late.Status(), TaskStatus::Canceled) << "awaiting a wait whose scheduler is gone";
}

struct CallbackCase {
    const char* name;
    TimeKind kind;
    double timeScale;
    enum class Cancel { No, ByHandle, ByToken } cancel;
    // Index of the 0.25 s frame whose tick runs the 0.5 s callback, or -1 for none of six.
    int runsAtFrame;
};

class AsyncCallbackTest : public AsyncTaskTest, public ::testing::WithParamInterface<CallbackCase> {};

TEST_P(AsyncCallbackTest, CallbackRunsOnceWhenDueUnlessCancelledFirst) {
    const CallbackCase& c = GetParam();
    CancellationTokenSource source;
    std::vector<int> runs;
    int frame = 0;
    ScheduledCallback handle = scheduler_.ScheduleCallback(
        0.5, c.kind, [&runs, &frame] { runs.push_back(frame); }, source.Token());
    for (; frame < 6; ++frame) {
        if (frame == 1 && c.cancel == CallbackCase::Cancel::ByHandle) {
            handle.Cancel();
        }
        if (frame == 1 && c.cancel == CallbackCase::Cancel::ByToken) {
            source.Cancel();
        }
        Step(0.25, c.timeScale);
    }
    EXPECT_EQ(runs, c.runsAtFrame < 0 ? std::vector<int>{} : std::vector<int>{c.runsAtFrame});
    EXPECT_FALSE(handle.IsPending());
    EXPECT_EQ(scheduler_.PendingCount(), c.runsAtFrame < 0 && c.cancel == CallbackCase::Cancel::No ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AsyncCallbackTest,
    ::testing::Values(
        CallbackCase{"Scaled", TimeKind::Scaled, 1.0, CallbackCase::Cancel::No, 2},
        CallbackCase{"RealWhilePaused", TimeKind::Real, 0.0, CallbackCase::Cancel::No, 2},
        CallbackCase{"CancelledByHandle", TimeKind::Real, 1.0, CallbackCase::Cancel::ByHandle, -1},
        CallbackCase{"CancelledByToken", TimeKind::Real, 1.0, CallbackCase::Cancel::ByToken, -1}),
    CaseName{});

TEST_F(AsyncTaskTest, CallbackCancelledByAnEarlierOneInTheSameTickNeverRuns) {
    ScheduledCallback second;
    scheduler_.ScheduleCallback(0.0, TimeKind::Real, [this, &second] {
        log_.push_back("first");
        second.Cancel();
    });
    second = scheduler_.ScheduleCallback(0.0, TimeKind::Real, [this] { log_.push_back("second"); });
    Step(0.1);
    EXPECT_EQ(log_, (Lines{"first"}));
}

TEST_F(AsyncTaskTest, ThrowingCallbackGoesToTheFaultHandlerAndTheTickGoesOn) {
    std::vector<std::string> faults;
    scheduler_.SetFaultHandler([&faults](std::exception_ptr error) { faults.push_back(MessageOf(error)); });
    scheduler_.ScheduleCallback(0.0, TimeKind::Real, [] { throw std::runtime_error("callback failed"); });
    scheduler_.ScheduleCallback(0.0, TimeKind::Real, [this] { log_.push_back("next"); });
    EXPECT_NO_THROW(Step(0.1));
    EXPECT_EQ(faults, (std::vector<std::string>{"callback failed"}));
    EXPECT_EQ(log_, (Lines{"next"}));

    CancellationTokenSource cancelled;
    cancelled.Cancel();
    EXPECT_FALSE(scheduler_
                     .ScheduleCallback(
                         0.0, TimeKind::Real, [] {}, cancelled.Token())
                     .IsPending());
}
