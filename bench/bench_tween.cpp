#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One frame of many endless float tweens: the cost of ticking a busy world.
void BM_TickFloatTweens(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    TweenManager tweens;
    tweens.SetCapacity(static_cast<int>(count), 0);
    std::vector<float> values(count, 0.0f);
    for (float& v : values) {
        tweens.To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) {
        tweens.Tick(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_TickFloatTweens)->Arg(100)->Arg(3750);

// Create, play and finish short tweens: the pooled steady state (no allocation once warm).
void BM_CreateAndFinishTweens(benchmark::State& state) {
    TweenManager tweens;
    tweens.SetCapacity(3750, 1500);
    Vector3 position;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            tweens.To([&position] { return position; }, [&position](Vector3 p) { position = p; },
                      Vector3{1, 2, 3}, kFrame * 0.5f);
        }
        tweens.Tick(kFrame, kFrame);
    }
    benchmark::DoNotOptimize(position);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_CreateAndFinishTweens);

// Sequences of a few children each, like a floating text's pop.
void BM_TickSequences(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    TweenManager tweens;
    tweens.SetCapacity(static_cast<int>(count * 3), static_cast<int>(count));
    std::vector<float> values(count * 2, 0.0f);
    for (std::size_t i = 0; i < count; ++i) {
        float& y = values[2 * i];
        float& s = values[2 * i + 1];
        tweens.CreateSequence()
            .Append(
                tweens.To([&y] { return y; }, [&y](float v) { y = v; }, 45.0f, 0.2f).SetEase(Ease::InSine))
            .Join(tweens.To([&s] { return s; }, [&s](float v) { s = v; }, 1.2f, 0.2f).SetEase(Ease::InSine))
            .Append(
                tweens.To([&y] { return y; }, [&y](float v) { y = v; }, 0.0f, 0.7f).SetEase(Ease::OutCubic))
            .SetLoops(-1);
    }
    for (auto _ : state) {
        tweens.Tick(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_TickSequences)->Arg(500);

} // namespace

BENCHMARK_MAIN();
