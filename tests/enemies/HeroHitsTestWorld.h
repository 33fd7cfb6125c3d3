#pragma once

// A fight with one boss: the movement test world's run with a hero that has a body collider (what
// the bosses' zones see), a movement that takes knock-backs, and a damage intake that notes every
// outer hit with the time it came.

#include "enemies/MovementTestWorld.h"
#include "engine/physics/CircleCollider2D.h"
#include "hero/HeroDamageable.h"
#include "hero/HeroMovementController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace enemy_test {

// One hit the hero took from a boss.
struct BossHit {
    double time = 0.0;
    int damage = 0;
};

class RecordingHeroDamageable : public vexium::HeroDamageable {
public:
    void TakeOuterDamage(int dmg, std::string_view /*effect*/, vexium::WorldTextType /*wtp*/) override {
        hits->push_back({GetWorld().Time().Time(), dmg});
    }
    std::vector<BossHit>* hits = nullptr;
};

class HeroHitsTestWorld : public MovementTestWorld {
protected:
    // The hero's body collider, as the hero template has it.
    static constexpr float HeroBodyRadius = 0.3f;

    void StartFight(engine::Vector2 heroAt) {
        StartRunWithHero(heroAt, vexium::LocationType::Labs, [this](engine::GameObject& hero) {
            hero.SetLayer(vexium::GamePhysicsLayers::Player);
            hero.AddComponent<engine::CircleCollider2D>(HeroBodyRadius);
            vexium::HeroMovementController& movement = hero.AddComponent<vexium::HeroMovementController>();
            movement.SetBody(*hero.GetComponent<engine::Rigidbody2D>());
            engine::GameObject& intake = world.CreateGameObject("Damageable", &hero.GetTransform());
            intake.AddComponent<RecordingHeroDamageable>().hits = &hits;
        });
    }

    double Now() const { return world.Time().Time(); }
    vexium::HeroMovementController& HeroMovement() {
        return *Hero().GetComponent<vexium::HeroMovementController>();
    }
    // Short frames, so that each wait ends within 5 ms of its time.
    static constexpr double Dt = 0.005;
    void Frame() { world.Step(Dt); }
    // Frames until `done` holds or `seconds` have passed; the time it held, or -1.
    template <class Done> double FrameUntil(Done done, double seconds) {
        const double end = Now() + seconds;
        while (Now() < end - 1e-9) {
            Frame();
            if (done()) {
                return Now();
            }
        }
        return -1.0;
    }
    void FramesFor(double seconds) {
        const double end = Now() + seconds;
        while (Now() < end - 1e-9) {
            Frame();
        }
    }
    // The child of the boss's root by its name.
    static engine::GameObject& Part(vexium::EnemyController& boss, const std::string& name) {
        engine::Transform* const part = boss.GetTransform().Find(name);
        EXPECT_NE(part, nullptr) << name;
        return part->GetGameObject();
    }
    static engine::Animator& Art(vexium::EnemyController& boss) {
        return *Part(boss, "Body").GetComponent<engine::Animator>();
    }

    std::vector<BossHit> hits;
};

} // namespace enemy_test
