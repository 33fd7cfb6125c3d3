#pragma once

// A gameplay world for the enemy tests: physics with the game's layers, the enemy templates from
// the data files, the shared channels, and spawns the way the pool makes them.

#include "core/channels/EventBossBar.h"
#include "core/channels/EventEnemyDied.h"
#include "core/channels/EventWorldText.h"
#include "core/events/ListenerToken.h"
#include "core/events/PubSubService.h"
#include "core/physics/ColliderTags.h"
#include "core/physics/GamePhysicsLayers.h"
#include "core/services/ServicesContainer.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/EnemyPrefabFactory.h"
#include "enemies/EnemyStatsController.h"
#include "enemies/EnemyTemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "flow/GameManager.h"
#include "flow/playback/AudioManager.h"
#include "flow/run/GameplayStatsController.h"
#include "flow/run/RunContext.h"
#include "weapons/ProjectileController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace enemy_test {

class EnemyTestWorld : public ::testing::Test {
protected:
    EnemyTestWorld() {
        vexium::PubSubService::Clear();
        vexium::ServicesContainer::Clear();
        vexium::GameManager::ResetInstance();
        vexium::AudioManager::ResetInstance();
        vexium::GamePhysicsLayers::Install(world.System<engine::PhysicsSystem>());
        channels.enemyDied = std::make_shared<vexium::EventEnemyDied>();
        channels.eventWorldText = std::make_shared<vexium::EventWorldText>();
        channels.bossBarEvent = std::make_shared<vexium::EventBossBar>();
        channels.run = run;
        channels.eventWorldText->event.AddListener(
            token, [this](const void*, const vexium::EventWorldTextConfig& text) { texts.push_back(text); });
        channels.bossBarEvent->event.AddListener(
            token, [this](const void*, const vexium::BossBarConfig& bar) { bossBars.push_back(bar); });
    }
    ~EnemyTestWorld() override { vexium::PubSubService::Clear(); }

    // The run's manager with its statistics, as the gameplay scene has them.
    vexium::GameplayStatsController& StartRun() {
        engine::GameObject& manager = world.CreateGameObject("GameManager");
        vexium::GameplayStatsController& stats = manager.AddComponent<vexium::GameplayStatsController>();
        vexium::GameManager::SceneObjects objects;
        objects.run = run;
        manager.AddComponent<vexium::GameManager>().SetSceneObjects(std::move(objects));
        return stats;
    }

    // A kind's template from its data file, changed by `edit` before the template is built.
    template <class Edit = void (*)(vexium::EnemyTemplate&)>
    engine::Prefab Template(
        vexium::EnemyType type, Edit edit = [](vexium::EnemyTemplate&) {}) {
        const vexium::EnemyTemplate* const found = library.Find(type);
        EXPECT_NE(found, nullptr);
        vexium::EnemyTemplate copy = *found;
        edit(copy);
        return vexium::EnemyPrefabFactory::Make(copy, channels);
    }

    // Taken from the "pool": activated, informed, placed and initialised; the release takes it back.
    vexium::EnemyController&
    Spawn(const engine::Prefab& prefab, engine::Vector3 at = {},
          std::shared_ptr<const vexium::LocationEnemiesParamsModifiers> modifiers = nullptr,
          std::shared_ptr<const vexium::EnemyConfig> config = nullptr) {
        engine::GameObject& object = world.Instantiate(prefab, at, engine::Quaternion::Identity());
        vexium::EnemyController& enemy = *object.GetComponent<vexium::EnemyController>();
        // As the pool does: it leaves before it switches the enemy off, so the release raised by
        // the switch-off reaches nobody.
        auto taken = std::make_shared<vexium::ListenerToken>();
        enemy.OnRelease.AddListener(*taken,
                                    [this, taken](vexium::EnemyController&, vexium::EnemyController& e) {
                                        ++releases;
                                        if (releaseJournal != nullptr) {
                                            releaseJournal->push_back("release");
                                        }
                                        e.OnRelease.RemoveListener(*taken);
                                        e.GetGameObject().SetActive(false);
                                    });
        enemy.AttachedEnemyDamageable()->SetInformation(std::move(config), false);
        enemy.InitializeEnemy(std::move(modifiers));
        return enemy;
    }
    vexium::EnemyController& Spawn(vexium::EnemyType type, engine::Vector3 at = {}) {
        return Spawn(Template(type), at);
    }

    // A hero bullet at the place, flying nowhere.
    vexium::ProjectileController& Bullet(engine::Vector2 at, int damage, bool crit = false,
                                         bool clone = false) {
        engine::GameObject& bullet = world.CreateGameObject("Bullet");
        bullet.SetTag(std::string(vexium::ColliderTags::Projectile));
        bullet.GetTransform().SetPosition(engine::Vector3{at.x, at.y, 0.0f});
        bullet.AddComponent<engine::Rigidbody2D>();
        bullet.AddComponent<engine::CircleCollider2D>(0.1f).SetIsTrigger(true);
        vexium::ProjectileController& projectile = bullet.AddComponent<vexium::ProjectileController>();
        projectile.SetStats({}, 0.0f, clone, damage, crit, false);
        return projectile;
    }

    // One frame of exactly one physics step.
    void Step() { world.Step(0.02); }

    engine::World world;
    // The run the enemies and the manager share.
    std::shared_ptr<vexium::RunContext> run = std::make_shared<vexium::RunContext>();
    vexium::EnemyTemplateLibrary library = vexium::EnemyTemplateLibrary::Load(world.Assets());
    vexium::EnemyChannels channels;
    vexium::ListenerToken token;
    std::vector<vexium::EventWorldTextConfig> texts;
    std::vector<vexium::BossBarConfig> bossBars;
    int releases = 0;
    // Where the pool notes each enemy it takes back, when set.
    std::vector<std::string>* releaseJournal = nullptr;
};

} // namespace enemy_test
