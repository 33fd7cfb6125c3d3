// What a drawn frame costs as the world grows outside the camera's view: the renderers the camera
// cannot see must cost next to nothing. Draws into a software renderer, so no display is needed.

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/desktop/FramePainter.h"
#include "engine/desktop/LookTable.h"
#include "engine/render/SpriteRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// Serves both as the small scene's size and as the visible share of the large one, so both draw
// the same sprites in view.
constexpr int kInView = 400;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// The keys match the names given to the sprites in Scene. Problems found while reading the table
// are dropped.
engine::desktop::LookTable Looks() {
    std::vector<std::string> problems;
    return engine::desktop::LookTable::FromJson(nlohmann::json::parse(R"({
        "looks": {"Enemy": {"shape": "diamond", "fill": "#c0392b"}, "Coin": {"shape": "circle", "fill": "#ffd23f"}}
    })"),
                                                problems);
}

// `kInView` sprites inside the camera's view and the rest of `total` far outside it.
class Scene {
public:
    explicit Scene(int total)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get())), painter_(Looks()) {
        world_.GetScreen().width = kWidth;
        world_.GetScreen().height = kHeight;
        world_.CreateGameObject("Main Camera").AddComponent<engine::Camera>().SetOrthographicSize(8.0f);
        for (int i = 0; i < total; ++i) {
            engine::GameObject& object = world_.CreateGameObject("Thing");
            const bool seen = i < kInView;
            // Rows of 20. The first 400 sprites span x -4.0 to 3.6 and y -7.0 to 0.6, inside a
            // view 9 wide and 16 high (size 8 at 540 by 960). Later ones start at 100: sprite 400
            // lands at (100, 160).
            const float x = static_cast<float>(i % 20) * (seen ? 0.4f : 3.0f) - (seen ? 4.0f : -100.0f);
            const float y = static_cast<float>(i / 20) * (seen ? 0.4f : 3.0f) - (seen ? 7.0f : -100.0f);
            object.GetTransform().SetPosition({x, y, 0.0f});
            object.AddComponent<engine::SpriteRenderer>(i % 2 == 0 ? "Enemy" : "Coin")
                .SetSize({0.35f, 0.35f});
        }
        // The only step the world takes, so each later Draw paints the same state and no
        // simulation time enters the measurements.
        world_.Step(1.0 / 60.0);
    }

    engine::desktop::FrameStats Draw() { return painter_.Paint(world_, renderer_.get(), kHeight, {}); }

private:
    engine::World world_;
    // Must stay declared before the renderer, which draws into it: members are destroyed in
    // reverse order, so the renderer goes first.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
    engine::desktop::FramePainter painter_;
};

void DrawFrame(benchmark::State& state) {
    // Built outside the timed loop, so creating up to 20000 objects is not measured.
    Scene scene(static_cast<int>(state.range(0)));
    engine::desktop::FrameStats stats;
    for (auto _ : state) {
        stats = scene.Draw();
    }
    state.counters["drawn"] = stats.renderersDrawn;
    state.counters["draw calls"] = stats.drawCalls;
}
BENCHMARK(DrawFrame)->Arg(kInView)->Arg(20000)->Unit(benchmark::kMicrosecond);

double SecondsPerFrame(int total) {
    Scene scene(total);
    // Untimed frames first, so one-off costs of early drawing stay out of the mean.
    for (int i = 0; i < 20; ++i) {
        scene.Draw();
    }
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(400)) {
        scene.Draw();
        ++frames;
    }
    // The clock is read again after the loop, so the last frame's run past 400 ms is counted along
    // with that frame.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

} // namespace

int main(int argc, char** argv) {
    SDL_Init(0);
    TTF_Init();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double few = SecondsPerFrame(kInView);
    const double many = SecondsPerFrame(20000);
    // A ratio near 1 means the 19600 sprites out of view add almost nothing; 2.00 would mean they
    // double the frame.
    std::printf("drawn frame with 20000 sprites (%d in view) against %d sprites: %.2f\n", kInView, kInView,
                many / few);
    // The scenes were local to the functions that drew them, so their surfaces and renderers are
    // already freed here.
    TTF_Quit();
    SDL_Quit();
    return 0;
}
