// A crowd of N enemies of the game's own kind (the Bluo template: stats, damage intake with its
// routines, status effects, movement and ray-fan navigation on a dynamic body) chasing a hero who
// walks a circle through a walled arena set with obstacles, frame by frame on the engine: their
// steering, their bodies pushing each other and against the obstacles, and their hit boxes touching
// the hero, whose side takes the contact attacks. Each frame is one World::Step of exactly one
// physics step. The arena grows with the crowd, so every size meets the same density.
//
// The last lines give the mean frame at 500 and 5000 enemies and, at 5000, the whole frame over
// Box2D's own step of the same bodies in the same frames (timed inside the physics system); the
// game's own work per enemy at 1000 and 5000 (the frame less Box2D's step, over the crowd), which
// should stay flat as the crowd grows, and beside it Box2D's own step per body at the same sizes, to
// tell how much of any growth the machine's caches give every part of the frame alike; and the heap
// the whole scene holds at 5000, per enemy.

#include "core/events/PubSubService.h"
#include "core/physics/ColliderTags.h"
#include "core/physics/GamePhysicsLayers.h"
#include "core/services/ServicesContainer.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/EnemyPrefabFactory.h"
#include "enemies/EnemyTemplateLibrary.h"
#include "enemies/navigation/RaycastMovementNavigationService.h"
#include "enemies/navigation/RaycastNavigationAssets.h"
#include "enemies/shared/LocationLayout.h"
#include "enemies/shared/LocationScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "flow/GameManager.h"
#include "flow/run/GameplayStatsController.h"
#include "hero/HeroController.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Vector2;

constexpr double kStep = 0.02;
// Enemies per square unit of floor: about two units apart.
constexpr float kDensity = 0.22f;
// Obstacles stand on a grid this far apart.
constexpr float kObstacleSpacing = 9.0f;
constexpr float kHeroSpeed = 4.0f;
// The crowd comes in over this many frames (the navigation's checks spread over its delay, as
// spawns one after another spread them in a run), then walks a while before it is timed.
constexpr int kSpawnFrames = 18;
constexpr int kWarmUpFrames = 60;

// Bytes the allocator has handed out and not had back.
std::size_t HeapBytes() {
    return mallinfo2().uordblks;
}

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The hero's side of a contact: an enemy whose attack is ready hits and starts its recharge.
class HeroContactSide : public engine::Component {
public:
    long long Hits() const { return hits_; }

protected:
    void OnTriggerStay2D(engine::Collider2D& other) override {
        if (!other.CompareTag(vexium::ColliderTags::Enemy)) {
            return;
        }
        if (auto* const enemy = other.GetGameObject().GetComponent<vexium::EnemyDamageable>();
            enemy != nullptr && enemy->CanAttack()) {
            enemy->ApplyMadeTriggerAttack();
            ++hits_;
        }
    }

private:
    long long hits_ = 0;
};

// Walks the hero round a circle about the arena's middle.
class HeroWalk : public engine::Component {
public:
    explicit HeroWalk(float radius) : radius_(radius) {}

protected:
    void FixedUpdate() override {
        angle_ += kHeroSpeed * static_cast<float>(kStep) / radius_;
        GetComponent<engine::Rigidbody2D>()->MovePosition(
            {radius_ * std::cos(angle_), radius_ * std::sin(angle_)});
    }

private:
    float radius_;
    float angle_ = 0.0f;
};

engine::Prefab HeroPrefab(float walkRadius) {
    return engine::Prefab("Hero", [walkRadius](engine::GameObject& hero) {
        hero.SetTag(std::string(vexium::ColliderTags::Player));
        hero.SetLayer(vexium::GamePhysicsLayers::Player);
        engine::Rigidbody2D& body = hero.AddComponent<engine::Rigidbody2D>();
        body.SetGravityScale(0.0f);
        body.SetFreezeRotation(true);
        hero.AddComponent<engine::CircleCollider2D>(0.35f);
        hero.AddComponent<vexium::HeroController>();
        hero.AddComponent<HeroWalk>(walkRadius);
        engine::GameObject& damageable = hero.GetWorld().CreateGameObject("Damageable", &hero.GetTransform());
        damageable.SetLayer(vexium::GamePhysicsLayers::Player);
        damageable.AddComponent<engine::CircleCollider2D>(0.45f).SetIsTrigger(true);
        damageable.AddComponent<HeroContactSide>();
    });
}

// A square arena of the given half side: four walls and a grid of pillars and turned crates.
vexium::LocationLayout Arena(float half) {
    vexium::LocationLayout layout;
    layout.name = "Arena";
    layout.cameraBorders = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    layout.enemySpawnArea = layout.cameraBorders;
    const auto wall = [](Vector2 center, Vector2 size) {
        vexium::LocationWall w;
        w.center = center;
        w.size = size;
        return w;
    };
    layout.walls = {wall({0.0f, half + 0.5f}, {2.0f * half + 2.0f, 1.0f}),
                    wall({0.0f, -half - 0.5f}, {2.0f * half + 2.0f, 1.0f}),
                    wall({-half - 0.5f, 0.0f}, {1.0f, 2.0f * half}),
                    wall({half + 0.5f, 0.0f}, {1.0f, 2.0f * half})};
    int index = 0;
    for (float x = -half + kObstacleSpacing / 2.0f; x < half; x += kObstacleSpacing) {
        for (float y = -half + kObstacleSpacing / 2.0f; y < half; y += kObstacleSpacing) {
            vexium::LocationObstacle obstacle;
            obstacle.center = {x, y};
            if (index++ % 2 == 0) {
                obstacle.shape = vexium::LocationObstacle::Shape::Circle;
                obstacle.radius = 1.0f;
            } else {
                obstacle.size = {3.0f, 1.2f};
                obstacle.rotation = 30.0f;
            }
            layout.obstacles.push_back(obstacle);
        }
    }
    return layout;
}

bool NearAnObstacle(Vector2 p, float half) {
    // The obstacles sit in the middles of the grid's cells.
    const auto offGrid = [half](float v) {
        const float cell = std::fmod(v + half, kObstacleSpacing);
        return std::abs(cell - kObstacleSpacing / 2.0f);
    };
    return offGrid(p.x) < 2.2f && offGrid(p.y) < 2.2f;
}

// The scene as a run has it, its crowd spawned and walking.
class CrowdScene {
public:
    explicit CrowdScene(int count)
        : count_(count), half_(std::sqrt(static_cast<float>(count) / kDensity) / 2.0f) {
        const engine::LogCapture quiet(engine::LogCapture::Echo::Off);
        vexium::PubSubService::Clear();
        vexium::ServicesContainer::Clear();
        vexium::GameManager::ResetInstance();
        physics_ = &world_.System<engine::PhysicsSystem>();
        vexium::GamePhysicsLayers::Install(*physics_);

        const std::optional<vexium::RaycastNavigationAssets> navigation =
            vexium::RaycastNavigationAssets::Load(world_.Assets());
        engine::GameObject& services = world_.CreateGameObject("RaycastMovementNavigationService");
        auto& service = services.AddComponent<vexium::RaycastMovementNavigationService>();
        if (navigation) {
            service.SetConfigs(navigation->config, navigation->limits);
        }
        service.InitializeService();
        vexium::ServicesContainer::AddService(service);

        engine::GameObject& location = vexium::BuildLocation(world_, Arena(half_), nullptr);
        engine::GameObject& managerObject = world_.CreateGameObject("GameManager");
        managerObject.SetActive(false);
        managerObject.AddComponent<vexium::GameplayStatsController>();
        vexium::GameManager& manager = managerObject.AddComponent<vexium::GameManager>();
        vexium::GameManager::SceneObjects scene;
        scene.heroTemplate = HeroPrefab(std::min(20.0f, half_ / 2.0f));
        scene.locations = {location};
        scene.spawnTransformObj = world_.CreateGameObject("SpawnTransform");
        manager.SetSceneObjects(std::move(scene));
        managerObject.SetActive(true);
        manager.PrepareGame(vexium::GameMode::Common);
        const vexium::EnemyTemplateLibrary library = vexium::EnemyTemplateLibrary::Load(world_.Assets());
        vexium::EnemyChannels channels;
        channels.enemyDied = std::make_shared<vexium::EventEnemyDied>();
        channels.eventWorldText = std::make_shared<vexium::EventWorldText>();
        channels.bossBarEvent = std::make_shared<vexium::EventBossBar>();
        // The crowd chases the run's hero.
        channels.run = manager.Run();
        if (const vexium::EnemyTemplate* const bluo = library.Find(vexium::EnemyType::Bluo)) {
            enemyPrefab_ = vexium::EnemyPrefabFactory::Make(*bluo, channels);
        }
        engine::Random random(11);
        while (static_cast<int>(places_.size()) < count_) {
            const Vector2 p{random.Range(-half_ + 1.0f, half_ - 1.0f),
                            random.Range(-half_ + 1.0f, half_ - 1.0f)};
            if (!NearAnObstacle(p, half_) && p.Magnitude() > 3.0f) {
                places_.push_back(p);
            }
        }
        for (int frame = 0; frame < kWarmUpFrames; ++frame) {
            if (frame < kSpawnFrames) {
                SpawnShare(frame);
            }
            Step();
        }
    }

    void Step() { world_.Step(kStep); }
    double SolverSeconds() const { return physics_->SolverSeconds(); }
    int Contacts() const { return physics_->ContactCount(); }

private:
    void SpawnShare(int frame) {
        const std::size_t from = places_.size() * static_cast<std::size_t>(frame) / kSpawnFrames;
        const std::size_t to = places_.size() * static_cast<std::size_t>(frame + 1) / kSpawnFrames;
        for (std::size_t i = from; i < to; ++i) {
            engine::GameObject& object = world_.Instantiate(enemyPrefab_, {places_[i].x, places_[i].y, 0.0f},
                                                            engine::Quaternion::Identity());
            vexium::EnemyController& enemy = *object.GetComponent<vexium::EnemyController>();
            enemy.AttachedEnemyDamageable()->SetInformation(nullptr, false);
            enemy.InitializeEnemy(nullptr);
        }
    }

    engine::World world_;
    engine::PhysicsSystem* physics_ = nullptr;
    int count_;
    float half_;
    engine::Prefab enemyPrefab_;
    std::vector<Vector2> places_;
};

void CrowdFrame(benchmark::State& state) {
    CrowdScene scene(static_cast<int>(state.range(0)));
    const double solverBefore = scene.SolverSeconds();
    for (auto _ : state) {
        scene.Step();
    }
    state.counters["box2d ms"] =
        1000.0 * (scene.SolverSeconds() - solverBefore) / static_cast<double>(state.iterations());
    state.counters["contacts"] = scene.Contacts();
}

struct Timing {
    double frameMs = 0.0;
    double ratio = 0.0;
    // The frame less Box2D's step, per enemy.
    double gameUsPerEnemy = 0.0;
    // Box2D's step, per body.
    double box2dUsPerEnemy = 0.0;
    // The heap the scene holds once its crowd walks, per enemy.
    double kBPerEnemy = 0.0;
};

// The mean frame over `frames` frames after the warm-up, and the whole frames over Box2D's steps
// in them; of several rounds, each on a fresh scene, the round with the fastest frames.
Timing TimeFrames(int count, int frames, int rounds) {
    Timing best{1e300, 0.0};
    for (int round = 0; round < rounds; ++round) {
        const std::size_t heapBefore = HeapBytes();
        CrowdScene scene(count);
        const std::size_t heapAfter = HeapBytes();
        const double solverBefore = scene.SolverSeconds();
        const double start = Now();
        for (int i = 0; i < frames; ++i) {
            scene.Step();
        }
        const double total = Now() - start;
        const double solver = scene.SolverSeconds() - solverBefore;
        const double frameMs = 1000.0 * total / frames;
        if (frameMs < best.frameMs) {
            const double n = static_cast<double>(count);
            best = {frameMs, solver > 0.0 ? total / solver : 0.0, 1e6 * (total - solver) / frames / n,
                    1e6 * solver / frames / n,
                    static_cast<double>(heapAfter > heapBefore ? heapAfter - heapBefore : 0) / 1024.0 / n};
        }
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("CrowdFrame", CrowdFrame)
        ->Arg(500)
        ->Iterations(60)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CrowdFrame", CrowdFrame)
        ->Arg(5000)
        ->Iterations(30)
        ->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const Timing small = TimeFrames(500, 60, 3);
    const Timing middle = TimeFrames(1000, 60, 3);
    const Timing large = TimeFrames(5000, 40, 3);
    std::cout << std::flush;
    std::printf("frame ms at N=500: %.2f\n", small.frameMs);
    std::printf("frame ms at N=5000: %.2f\n", large.frameMs);
    std::printf("frame/physics ratio at N=5000: %.2f\n", large.ratio);
    std::printf("game us per enemy at N=1000: %.3f\n", middle.gameUsPerEnemy);
    std::printf("game us per enemy at N=5000: %.3f\n", large.gameUsPerEnemy);
    std::printf("box2d us per enemy at N=1000: %.3f\n", middle.box2dUsPerEnemy);
    std::printf("box2d us per enemy at N=5000: %.3f\n", large.box2dUsPerEnemy);
    std::printf("kB per enemy at N=5000: %.2f\n", large.kBPerEnemy);
    return 0;
}
