#include "engine/async/Task.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Waiter : public Component {
public:
    int steps = 0;
    Task<> WaitTwice(TimeKind kind) {
        co_await GetWorld().Tasks().Delay(0.5, kind, DestroyCancellationToken());
        ++steps;
        co_await GetWorld().Tasks().Delay(0.5, kind, DestroyCancellationToken());
        ++steps;
    }
};

} // namespace

TEST(WorldTasks, DelaysFollowTheirClockAndDestroyCancelsTheTask) {
    World world;
    Waiter& w = world.CreateGameObject("w").AddComponent<Waiter>();
    Task<> scaled = w.WaitTwice(TimeKind::Scaled);
    Task<> real = w.WaitTwice(TimeKind::Real);
    world.Time().SetTimeScale(0.0f);
    world.StepSeconds(0.6, 0.1);
    EXPECT_EQ(w.steps, 1); // only the real-time one moved
    world.Time().SetTimeScale(1.0f);
    world.StepSeconds(0.6, 0.1);
    EXPECT_EQ(real.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(scaled.Status(), TaskStatus::Pending);
    world.Destroy(w.GetGameObject());
    world.Step(0.1);
    EXPECT_EQ(scaled.Status(), TaskStatus::Canceled);
}

TEST(WorldTasks, LinkedSourceCancelsWithEitherParent) {
    World world;
    Waiter& w = world.CreateGameObject("w").AddComponent<Waiter>();
    CancellationTokenSource runtime;
    CancellationTokenSource linked =
        CancellationTokenSource::CreateLinkedTokenSource({runtime.Token(), w.DestroyCancellationToken()});
    runtime.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());

    CancellationTokenSource runtime2;
    CancellationTokenSource linked2 =
        CancellationTokenSource::CreateLinkedTokenSource({runtime2.Token(), w.DestroyCancellationToken()});
    world.Destroy(w);
    world.Step(0.01);
    EXPECT_TRUE(linked2.IsCancellationRequested());
    EXPECT_FALSE(runtime2.IsCancellationRequested());
}
