// The world's frame loop at scale: frames of a world full of components that override no hook
// against frames of an empty one (both with the standard systems), a crowd of components that do
// update, and stopping the routines of some owners among many. The closing lines compare the idle
// world with the empty one and time the stops.

#include "engine/app/StandardWorld.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TweenBindings.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiQueries.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <new>
#include <vector>

#include <time.h>

// Every allocation of the program is counted, so the busy scene below can show what a warm frame
// allocates. (GCC takes the replaced operators for a mismatch of new and free once it inlines them.)
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
namespace {
std::atomic<long long> allocations{0};
} // namespace

void* operator new(std::size_t bytes) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(bytes != 0 ? bytes : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t /*bytes*/) noexcept {
    std::free(p);
}

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmUpFrames = 5;

class Idle : public engine::Component {};

class Mover : public engine::Component {
private:
    void Update() override {
        engine::Transform& t = GetTransform();
        t.SetLocalPosition(t.LocalPosition() + engine::Vector3{0.01f, 0.0f, 0.0f});
    }
};

class Waiter : public engine::Component {
public:
    engine::Routine Wait() {
        while (true) {
            co_await engine::WaitForSeconds(1000.0);
        }
    }
};

// Waits again and again, through both kinds of wait and a token.
class Busy : public engine::Component {
public:
    int turns = 0;
    engine::Routine Tick() {
        while (true) {
            co_await engine::WaitForSeconds(0.05);
            co_await engine::NextFrame();
            ++turns;
        }
    }
    engine::Task<> Pulse() {
        while (true) {
            co_await GetWorld().Tasks().Delay(0.05, engine::TimeKind::Scaled, DestroyCancellationToken());
            co_await GetWorld().Tasks().NextFrame(DestroyCancellationToken());
            ++turns;
        }
    }

private:
    void Update() override {
        engine::Transform& t = GetTransform();
        t.SetLocalPosition(t.LocalPosition() + engine::Vector3{0.001f, 0.0f, 0.0f});
    }
    void OnTriggerStay2D(engine::Collider2D& /*other*/) override { ++turns; }
};

// A scene the game's frames look like, warmed: movers with routines and tasks, touching triggers,
// looping tweens, a playing sound and an interface of images drawn every frame. Returns the
// allocations per frame over `frames` frames.
double AllocationsPerBusyFrame(int frames) {
    engine::World world;
    engine::AddStandardSystems(world);
    for (int i = 0; i < 200; ++i) {
        engine::GameObject& go = world.CreateGameObject("busy");
        go.GetTransform().SetPosition(
            engine::Vector3{static_cast<float>(i % 20) * 0.5f, static_cast<float>(i / 20) * 0.5f, 0.0f});
        go.AddComponent<engine::Rigidbody2D>();
        go.AddComponent<engine::CircleCollider2D>(0.4f).SetIsTrigger(true);
        Busy& busy = go.AddComponent<Busy>();
        busy.StartRoutine(busy.Tick());
        busy.Pulse().Forget();
        engine::TweenScale(go.GetTransform(), engine::Vector3{2.0f, 2.0f, 1.0f}, 0.5f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::AudioSourceSettings music;
    music.clip = "theme";
    music.loop = true;
    world.CreateGameObject("music").AddComponent<engine::AudioSource>(music);
    engine::GameObject& canvas = engine::CreateUiObject(world, "canvas");
    canvas.AddComponent<engine::Canvas>();
    for (int i = 0; i < 50; ++i) {
        engine::CreateUiObject(world, "image", &canvas.GetTransform()).AddComponent<engine::Image>();
    }
    long long drawn = 0;
    const auto frame = [&world, &drawn] {
        world.Step(kFrame);
        drawn += static_cast<long long>(engine::CollectUiDrawList(world).size());
    };
    for (int i = 0; i < 120; ++i) {
        frame();
    }
    const long long before = allocations.load();
    for (int i = 0; i < frames; ++i) {
        frame();
    }
    const long long made = allocations.load() - before;
    benchmark::DoNotOptimize(drawn);
    return static_cast<double>(made) / frames;
}

// A world with the standard systems and `count` objects of one component of type T each, warmed.
template <class T> std::unique_ptr<engine::World> MakeWorld(int count) {
    auto world = std::make_unique<engine::World>();
    engine::AddStandardSystems(*world);
    for (int i = 0; i < count; ++i) {
        world->CreateGameObject("object").AddComponent<T>();
    }
    for (int i = 0; i < kWarmUpFrames; ++i) {
        world->Step(kFrame);
    }
    return world;
}

template <class T> void Frames(benchmark::State& state) {
    const auto world = MakeWorld<T>(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        world->Step(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The fastest of `rounds` runs of `frames` frames, the two worlds taking turns so that a change
// of the machine's load between them moves both alike.
double IdleOverEmpty(int count, int frames, int rounds) {
    const auto idle = MakeWorld<Idle>(count);
    const auto empty = MakeWorld<Idle>(0);
    const auto time = [frames](engine::World& world) {
        const double start = ThreadSeconds();
        for (int i = 0; i < frames; ++i) {
            world.Step(kFrame);
        }
        return ThreadSeconds() - start;
    };
    double idleBest = 1e300;
    double emptyBest = 1e300;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            idleBest = std::min(idleBest, time(*idle));
            emptyBest = std::min(emptyBest, time(*empty));
        } else {
            emptyBest = std::min(emptyBest, time(*empty));
            idleBest = std::min(idleBest, time(*idle));
        }
    }
    return emptyBest > 0.0 ? idleBest / emptyBest : 0.0;
}

// Microseconds to stop every routine of `owners` owners among 10000 that run one each.
double StopMicroseconds(int owners) {
    const auto world = MakeWorld<Waiter>(10000);
    std::vector<Waiter*> waiters = world->FindObjectsOfType<Waiter>();
    for (Waiter* w : waiters) {
        w->StartRoutine(w->Wait());
    }
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < owners; ++i) {
        waiters[static_cast<std::size_t>(i) * 10]->StopAllRoutines();
    }
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(world->Routines().RunningCount());
    return std::chrono::duration<double, std::micro>(end - start).count();
}

} // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("EmptyWorldFrame", Frames<Idle>)->Arg(0);
    benchmark::RegisterBenchmark("IdleComponentsFrame", Frames<Idle>)->Arg(10000);
    benchmark::RegisterBenchmark("MovingComponentsFrame", Frames<Mover>)->Arg(1000)->Arg(10000);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double ratio = IdleOverEmpty(10000, 2000, 7);
    double stop = 1e300;
    for (int i = 0; i < 3; ++i) {
        stop = std::min(stop, StopMicroseconds(1000));
    }
    std::cout << std::flush;
    std::printf("idle/empty frame ratio at 10000 components: %.2f\n", ratio);
    std::printf("stop routines of 1000 owners among 10000 us: %.0f\n", stop);
    std::printf("allocations per warm frame of a busy scene: %.2f\n", AllocationsPerBusyFrame(300));
    return 0;
}
