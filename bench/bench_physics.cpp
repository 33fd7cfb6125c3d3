// A crowd of dynamic circle bodies pressing towards a moving point, each with a solid circle and a
// wider trigger circle, and one overlap-circle query per body per step: once through the engine's
// physics layer (components, contact delivery, transform sync) and once on bare Box2D. The last
// line compares the two at 2000 bodies, timed step by step in alternation (see CompareAt).

#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <utility>
#include <vector>

#include <time.h>

namespace {

using engine::Vector2;

constexpr float kStep = 0.02f;
constexpr float kSolidRadius = 0.25f;
constexpr float kTriggerRadius = 0.4f;
constexpr float kQueryRadius = 0.6f;
constexpr float kSpeed = 3.0f;
constexpr float kSpacing = 0.55f; // bodies start packed, so triggers overlap from the first step
constexpr int kWarmUpSteps = 10;
constexpr std::size_t kQueryBuffer = 8;

// The point the crowd chases: a slow circle around the origin.
Vector2 Target(int step) {
    const float t = static_cast<float>(step) * kStep * 0.5f;
    return {5.0f * std::cos(t), 5.0f * std::sin(t)};
}

Vector2 StartPosition(int index, int count) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    const float half = static_cast<float>(side) * kSpacing * 0.5f;
    return {static_cast<float>(index % side) * kSpacing - half,
            static_cast<float>(index / side) * kSpacing - half};
}

Vector2 Toward(Vector2 from, Vector2 to) {
    const Vector2 d = to - from;
    const float m = d.Magnitude();
    return m > 1e-4f ? d * (kSpeed / m) : Vector2{};
}

// ---- through the engine -----------------------------------------------------------------------

struct Crowd {
    Vector2 target;
    long long queryHits = 0;
    long long triggerStays = 0;
};

class Crowder : public engine::Component {
public:
    Crowder(Crowd& crowd, engine::PhysicsSystem& physics) : crowd_(crowd), physics_(physics) {}

protected:
    void Awake() override { body_ = GetComponent<engine::Rigidbody2D>(); }
    void FixedUpdate() override {
        const Vector2 p = body_->Position();
        body_->SetVelocity(Toward(p, crowd_.target));
        std::array<engine::Collider2D*, kQueryBuffer> hits{};
        crowd_.queryHits += physics_.OverlapCircle(p, kQueryRadius, hits);
    }
    void OnTriggerStay2D(engine::Collider2D& /*other*/) override { ++crowd_.triggerStays; }

private:
    Crowd& crowd_;
    engine::PhysicsSystem& physics_;
    engine::Rigidbody2D* body_ = nullptr;
};

// The scene as a game builds it, warmed up; each Step() is one frame of one physics step.
class LayerCrowd {
public:
    explicit LayerCrowd(int count) : physics_(world_.AddSystem<engine::PhysicsSystem>()) {
        for (int i = 0; i < count; ++i) {
            engine::GameObject& go = world_.CreateGameObject("body");
            go.GetTransform().SetPosition(StartPosition(i, count));
            auto& rb = go.AddComponent<engine::Rigidbody2D>();
            rb.SetFreezeRotation(true);
            go.AddComponent<engine::CircleCollider2D>(kSolidRadius);
            go.AddComponent<engine::CircleCollider2D>(kTriggerRadius).SetIsTrigger(true);
            go.AddComponent<Crowder>(crowd_, physics_);
        }
        while (step_ < kWarmUpSteps) {
            Step();
        }
        crowd_ = Crowd{};
    }

    void Step() {
        crowd_.target = Target(step_++);
        world_.Step(kStep);
    }
    int Touching() const { return physics_.ContactCount(); }
    long long QueryHits() const { return crowd_.queryHits; }
    long long TriggerStays() const { return crowd_.triggerStays; }

private:
    engine::World world_;
    engine::PhysicsSystem& physics_;
    Crowd crowd_;
    int step_ = 0;
};

void CrowdOnLayer(benchmark::State& state) {
    LayerCrowd crowd(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        crowd.Step();
    }
    state.counters["touching"] = crowd.Touching();
    state.counters["hits/step"] =
        static_cast<double>(crowd.QueryHits()) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(crowd.TriggerStays());
}

// ---- bare Box2D -------------------------------------------------------------------------------

struct CountingListener final : b2ContactListener {
    void BeginContact(b2Contact* /*contact*/) override { ++begins; }
    void EndContact(b2Contact* /*contact*/) override { ++ends; }
    long long begins = 0;
    long long ends = 0;
};

// Up to kQueryBuffer fixtures whose shapes overlap the circle, as the engine's query does.
struct CircleQuery final : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
        if (b2TestOverlap(&circle, 0, fixture->GetShape(), 0, identity, fixture->GetBody()->GetTransform())) {
            ++found;
        }
        return found < static_cast<int>(kQueryBuffer);
    }
    b2CircleShape circle;
    b2Transform identity;
    int found = 0;
};

// The same scene and per-step work straight on Box2D, warmed up alike.
class RawCrowd {
public:
    explicit RawCrowd(int count) : world_(b2Vec2(0.0f, 0.0f)) {
        world_.SetContactListener(&listener_);
        bodies_.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            const Vector2 p = StartPosition(i, count);
            def.position.Set(p.x, p.y);
            def.fixedRotation = true;
            b2Body* body = world_.CreateBody(&def);
            b2CircleShape solid;
            solid.m_radius = kSolidRadius;
            b2FixtureDef fd;
            fd.shape = &solid;
            fd.density =
                1.0f / (b2_pi * kSolidRadius * kSolidRadius); // a mass of 1, as the engine's bodies have
            fd.friction = 0.4f;
            body->CreateFixture(&fd);
            b2CircleShape trigger;
            trigger.m_radius = kTriggerRadius;
            fd.shape = &trigger;
            fd.density = 0.0f;
            fd.isSensor = true;
            body->CreateFixture(&fd);
            bodies_.push_back(body);
        }
        query_.identity.SetIdentity();
        query_.circle.m_radius = kQueryRadius;
        while (step_ < kWarmUpSteps) {
            Step();
        }
        hits_ = 0;
    }

    void Step() {
        const Vector2 target = Target(step_++);
        for (b2Body* body : bodies_) {
            const b2Vec2 p = body->GetPosition();
            const Vector2 v = Toward({p.x, p.y}, target);
            body->SetLinearVelocity({v.x, v.y});
            query_.circle.m_p = p;
            query_.found = 0;
            b2AABB box;
            box.lowerBound = p - b2Vec2(kQueryRadius, kQueryRadius);
            box.upperBound = p + b2Vec2(kQueryRadius, kQueryRadius);
            world_.QueryAABB(&query_, box);
            hits_ += query_.found;
        }
        world_.Step(kStep, 8, 3);
    }
    int Touching() const {
        int touching = 0;
        for (const b2Contact* c = world_.GetContactList(); c != nullptr; c = c->GetNext()) {
            touching += c->IsTouching() ? 1 : 0;
        }
        return touching;
    }
    long long QueryHits() const { return hits_; }

private:
    b2World world_;
    CountingListener listener_;
    std::vector<b2Body*> bodies_;
    CircleQuery query_;
    long long hits_ = 0;
    int step_ = 0;
};

void CrowdOnRawBox2D(benchmark::State& state) {
    RawCrowd crowd(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        crowd.Step();
    }
    state.counters["touching"] = crowd.Touching();
    state.counters["hits/step"] =
        static_cast<double>(crowd.QueryHits()) / static_cast<double>(state.iterations());
}

// ---- the comparison -----------------------------------------------------------------------------

double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

template <class Scene> double TimeStep(Scene& scene) {
    const double start = ThreadSeconds();
    scene.Step();
    return ThreadSeconds() - start;
}

// Layer time over raw time for the same steps of the same scene. Timing the two sides in separate
// runs lets a change in the machine's load or clock between them (other processes, frequency
// steps) move the ratio by far more than the layer costs, so here both scenes live side by side
// and take turns step by step, the one that goes first alternating. Each round builds both afresh
// and times the same steps; every step counts with its fastest time over the rounds on each side.
double CompareAt(int count, int steps, int rounds) {
    std::vector<double> layerBest(static_cast<std::size_t>(steps), 1e300);
    std::vector<double> rawBest(static_cast<std::size_t>(steps), 1e300);
    for (int round = 0; round < rounds; ++round) {
        LayerCrowd layer(count);
        RawCrowd raw(count);
        for (int i = 0; i < steps; ++i) {
            const auto at = static_cast<std::size_t>(i);
            if ((i + round) % 2 == 0) {
                layerBest[at] = std::min(layerBest[at], TimeStep(layer));
                rawBest[at] = std::min(rawBest[at], TimeStep(raw));
            } else {
                rawBest[at] = std::min(rawBest[at], TimeStep(raw));
                layerBest[at] = std::min(layerBest[at], TimeStep(layer));
            }
        }
        benchmark::DoNotOptimize(layer.TriggerStays());
    }
    double layerTotal = 0.0;
    double rawTotal = 0.0;
    for (std::size_t i = 0; i < layerBest.size(); ++i) {
        layerTotal += layerBest[i];
        rawTotal += rawBest[i];
    }
    return rawTotal > 0.0 ? layerTotal / rawTotal : 0.0;
}

} // namespace

int main(int argc, char** argv) {
    // The crowd grows denser step by step, so both variants time the same steps after the same
    // warm-up: a fixed number of them per size (this also keeps the whole run short).
    const auto add = [](const char* name, void (*fn)(benchmark::State&), int count, int steps) {
        benchmark::RegisterBenchmark(name, fn)->Arg(count)->Iterations(steps)->Unit(benchmark::kMillisecond);
    };
    for (const auto& [count, steps] : {std::pair{500, 30}, std::pair{2000, 10}, std::pair{8000, 3}}) {
        add("CrowdOnLayer", CrowdOnLayer, count, steps);
        add("CrowdOnRawBox2D", CrowdOnRawBox2D, count, steps);
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double ratio = CompareAt(2000, 10, 5);
    std::cout << std::flush;
    std::printf("layer/raw ratio at N=2000: %.2f\n", ratio);
    return 0;
}
