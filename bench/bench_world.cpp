// The world's frame loop at scale: frames of a world full of components that override no hook
// against frames of an empty one (both with the standard systems), a crowd of components that do
// update, and stopping the routines of some owners among many. The closing lines compare the idle
// world with the empty one and time the stops.

#include "engine/app/StandardWorld.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <vector>

#include <time.h>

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
    return 0;
}
