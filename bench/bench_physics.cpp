// A crowd of dynamic circle bodies pressing towards a moving point, each with a solid circle and a
// wider trigger circle, and one overlap-circle query per body per step: once through the engine's
// physics layer (components, contact delivery, transform sync) and once on bare Box2D. The last
// line compares the two at 2000 bodies.

#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

void CrowdOnLayer(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    auto& physics = world.AddSystem<engine::PhysicsSystem>();
    Crowd crowd;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& go = world.CreateGameObject("body");
        go.GetTransform().SetPosition(StartPosition(i, count));
        auto& rb = go.AddComponent<engine::Rigidbody2D>();
        rb.SetFreezeRotation(true);
        go.AddComponent<engine::CircleCollider2D>(kSolidRadius);
        go.AddComponent<engine::CircleCollider2D>(kTriggerRadius).SetIsTrigger(true);
        go.AddComponent<Crowder>(crowd, physics);
    }
    int step = 0;
    for (; step < kWarmUpSteps; ++step) {
        crowd.target = Target(step);
        world.Step(kStep);
    }
    crowd = Crowd{};
    for (auto _ : state) {
        crowd.target = Target(step++);
        world.Step(kStep);
    }
    const auto steps = static_cast<double>(state.iterations());
    state.counters["touching"] = physics.ContactCount();
    state.counters["hits/step"] = static_cast<double>(crowd.queryHits) / steps;
    benchmark::DoNotOptimize(crowd.triggerStays);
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

void CrowdOnRawBox2D(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    b2World world(b2Vec2(0.0f, 0.0f));
    CountingListener listener;
    world.SetContactListener(&listener);
    std::vector<b2Body*> bodies;
    bodies.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        const Vector2 p = StartPosition(i, count);
        def.position.Set(p.x, p.y);
        def.fixedRotation = true;
        b2Body* body = world.CreateBody(&def);
        b2CircleShape solid;
        solid.m_radius = kSolidRadius;
        b2FixtureDef fd;
        fd.shape = &solid;
        fd.density = 1.0f / (b2_pi * kSolidRadius * kSolidRadius); // a mass of 1, as the engine's bodies have
        fd.friction = 0.4f;
        body->CreateFixture(&fd);
        b2CircleShape trigger;
        trigger.m_radius = kTriggerRadius;
        fd.shape = &trigger;
        fd.density = 0.0f;
        fd.isSensor = true;
        body->CreateFixture(&fd);
        bodies.push_back(body);
    }
    long long hits = 0;
    CircleQuery query;
    query.identity.SetIdentity();
    query.circle.m_radius = kQueryRadius;
    const auto stepOnce = [&](int step) {
        const Vector2 target = Target(step);
        for (b2Body* body : bodies) {
            const b2Vec2 p = body->GetPosition();
            const Vector2 v = Toward({p.x, p.y}, target);
            body->SetLinearVelocity({v.x, v.y});
            query.circle.m_p = p;
            query.found = 0;
            b2AABB box;
            box.lowerBound = p - b2Vec2(kQueryRadius, kQueryRadius);
            box.upperBound = p + b2Vec2(kQueryRadius, kQueryRadius);
            world.QueryAABB(&query, box);
            hits += query.found;
        }
        world.Step(kStep, 8, 3);
    };
    int step = 0;
    for (; step < kWarmUpSteps; ++step) {
        stepOnce(step);
    }
    hits = 0;
    for (auto _ : state) {
        stepOnce(step++);
    }
    int touching = 0;
    for (const b2Contact* c = world.GetContactList(); c != nullptr; c = c->GetNext()) {
        touching += c->IsTouching() ? 1 : 0;
    }
    state.counters["touching"] = touching;
    state.counters["hits/step"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

// Prints as usual and keeps the fastest time per step of each name and size ("CrowdOnLayer/2000")
// over its rounds, for the comparison at the end.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                const std::string key = run.run_name.function_name + "/" + run.run_name.args;
                const double time = run.GetAdjustedCPUTime();
                const auto [it, fresh] = fastest.try_emplace(key, time);
                if (!fresh && time < it->second) {
                    it->second = time;
                }
            }
        }
    }
    std::map<std::string, double> fastest; // CPU time per step, fastest repetition
};

} // namespace

int main(int argc, char** argv) {
    // The crowd grows denser step by step, so both variants time the same steps after the same
    // warm-up: a fixed number of them per size (this also keeps the whole run short). The pair that
    // is compared runs in alternation, five rounds, and each side's fastest round counts, so that a
    // busy machine weighs on both alike.
    const auto add = [](const char* name, void (*fn)(benchmark::State&), int count, int steps) {
        benchmark::RegisterBenchmark(name, fn)->Arg(count)->Iterations(steps)->Unit(benchmark::kMillisecond);
    };
    add("CrowdOnLayer", CrowdOnLayer, 500, 30);
    add("CrowdOnRawBox2D", CrowdOnRawBox2D, 500, 30);
    for (int round = 0; round < 5; ++round) {
        add("CrowdOnLayer", CrowdOnLayer, 2000, 10);
        add("CrowdOnRawBox2D", CrowdOnRawBox2D, 2000, 10);
    }
    add("CrowdOnLayer", CrowdOnLayer, 8000, 3);
    add("CrowdOnRawBox2D", CrowdOnRawBox2D, 8000, 3);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto layer = reporter.fastest.find("CrowdOnLayer/2000");
    const auto raw = reporter.fastest.find("CrowdOnRawBox2D/2000");
    if (layer != reporter.fastest.end() && raw != reporter.fastest.end() && raw->second > 0.0) {
        std::cout << std::flush;
        std::printf("layer/raw ratio at N=2000: %.2f\n", layer->second / raw->second);
    }
    return 0;
}
