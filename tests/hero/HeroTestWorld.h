/*
 * Gives each hero test a world of its own, wired to process-wide state that is cleared before the
 * world is built and after it is gone. A test makes its hero with CreateHero, queues input with
 * Play and lets time pass with Advance; nothing moves between calls to Advance. The hero raises
 * its effects on the fixture's channels, where listeners turn them into the texts and counters a
 * test compares. Enemies from SpawnEnemy report on channels of their own.
 */
#pragma once

// A world for the hero's tests: physics with the game's layers, the player-data owners the hero
// reads, the run statistics and game manager, the run powers' services, the shared input reader,
// and a hero made from its template with channels the test hears.

#include "core/channels/EventCameraShake.h"
#include "core/channels/EventGainHealth.h"
#include "core/channels/EventHaptic.h"
#include "core/channels/EventLevelUp.h"
#include "core/channels/EventWorldText.h"
#include "core/channels/IntEventChannelSO.h"
#include "core/events/ListenerToken.h"
#include "core/events/PubSubService.h"
#include "core/input/InputReaderSO.h"
#include "core/physics/GamePhysicsLayers.h"
#include "core/services/ServicesContainer.h"
#include "data/augments/AugmentsDataController.h"
#include "data/evolve/EvolveDataController.h"
#include "data/evolve/LevelTreeConfigSO.h"
#include "data/hub/AuthConnectionProvider.h"
#include "data/hub/DataController.h"
#include "data/tasks/DailyWeeklyTasksDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/EnemyPrefabFactory.h"
#include "enemies/EnemyTemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenStick.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/Log.h"
#include "flow/GameManager.h"
#include "flow/playback/AudioManager.h"
#include "flow/playback/TimeController.h"
#include "flow/run/GameplayStatsController.h"
#include "hero/AugmentsGameConnectionsService.h"
#include "hero/HeroController.h"
#include "hero/HeroDamageable.h"
#include "hero/HeroMovementController.h"
#include "hero/HeroTemplate.h"
#include "powers/augments/AugmentSpawnService.h"
#include "powers/augments/HeroAugmentParts.h"
#include "weapons/WeaponChannels.h"
#include "weapons/WeaponSO.h"
#include "weapons/WeaponTemplates.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hero_test {

// moveSpeed 5 (from 1 to 10), 100 health regenerating 1 every 2 s, no dodge, no armour.
inline vexium::HeroStatsSO PlainStats(float dodge = 0.0f, int armor = 0) {
    // The upper limit of 10 leaves room for faster movement: the 1.5 factor after a revive gives
    // 7.5, which is not cut off.
    return vexium::HeroStatsSO(5.0f, 10.0f, 1.0f, 100, 1, 2.0f, dodge, armor);
}

// These singletons and registries outlive a world. Whatever new process-wide owner the hero comes
// to read belongs in this list, or its state leaks from one test into the next.
inline void ResetProcessState() {
    vexium::PubSubService::Clear();
    vexium::ServicesContainer::Clear();
    vexium::GameManager::ResetInstance();
    vexium::AudioManager::ResetInstance();
    vexium::TimeController::ResetInstance();
    vexium::DataController::ResetInstance();
    vexium::EvolveDataController::ResetInstance();
    vexium::WeaponDataController::ResetInstance();
    vexium::AugmentsDataController::ResetInstance();
    vexium::DailyWeeklyTasksDataController::ResetInstance();
}

class HeroTestWorld : public ::testing::Test {
private:
    // First, so everything below can use the world.
    std::unique_ptr<engine::World> world_;

protected:
    // Reset() runs as an argument, so the old state is cleared before the delegated constructor
    // initialises its first member. A call in the constructor body would come too late, after the
    // world and the enemy library were made.
    HeroTestWorld() : HeroTestWorld(Reset()) {}

    // Left to member order, world_ is declared first and would be destroyed last, after the
    // channels and counters its components may still use. Resetting it here ends the components
    // while those members are alive; the owners are cleared once the components are gone.
    ~HeroTestWorld() override {
        world_.reset();
        ResetProcessState();
    }

    engine::World& World() { return *world_; }

    // A hero at the origin with these base stats.
    vexium::HeroController& CreateHero(const vexium::HeroStatsSO& stats = PlainStats()) {
        // The assets share the fixture's channel pointers, so what this hero raises reaches the
        // listeners set up in the constructor. The run comes from the GameManager made there too.
        // A second call adds a second hero on the same channels.
        vexium::HeroTemplateAssets assets;
        assets.heroStats = std::make_shared<const vexium::HeroStatsSO>(stats);
        assets.inputReader = inputReader;
        assets.gainHealthEvent = gainHealth;
        assets.eventWorldText = worldText;
        assets.hapticEvent = haptic;
        assets.cameraShake = cameraShake;
        assets.cameraShakeConfig = {0.1f, 0.2f, 0.3f};
        assets.levelUpEvent = levelUp;
        assets.startTutorialEvent = startTutorial;
        assets.wpCooldown = weaponChannels.wpCooldown;
        assets.run = vexium::GameManager::I()->Run();
        assets.powers = vexium::HeroAugmentParts();
        engine::GameObject& object =
            World().Instantiate(vexium::HeroTemplate(std::move(assets)), {}, engine::Quaternion::Identity());
        return *object.GetComponent<vexium::HeroController>();
    }

    // Timed input, from now on, replayed as a player would give it.
    void Play(std::vector<engine::InputEvent> events) {
        // Event times are offsets from this call: 0.02 played when the clock shows 0.5 becomes
        // 0.52. Unscaled time keeps the script on schedule if the game slows or pauses its own
        // clock.
        const double now = World().Time().UnscaledTime();
        for (engine::InputEvent& event : events) {
            event.time += now;
        }
        // A further device joins those of earlier calls and does not replace them, so a key
        // pressed in one script stays down until a later one releases it.
        World().System<engine::InputSystem>().AddFeeder<engine::ScriptedInputDevice>(std::move(events));
    }
    // Only describes the event; nothing reaches the game until it is handed to Play. A key stays
    // down until an event with down set to false names the same key.
    static engine::InputEvent Key(double at, const char* key, bool down) {
        engine::InputEvent event;
        event.kind = down ? engine::InputEventKind::KeyDown : engine::InputEventKind::KeyUp;
        event.time = at;
        event.name = key;
        return event;
    }
    // A stick keeps its last vector, so letting go is written as a second event with {0, 0}.
    static engine::InputEvent Stick(double at, engine::Vector2 vector) {
        engine::InputEvent event;
        event.kind = engine::InputEventKind::Move;
        event.time = at;
        event.vector = vector;
        return event;
    }
    // The caller picks the kind: PointerDown, then PointerDrag, then PointerUp, each with the
    // finger's place at that moment and not the distance it moved.
    static engine::InputEvent Finger(double at, engine::InputEventKind kind, engine::Vector2 pixels) {
        engine::InputEvent event;
        event.kind = kind;
        event.time = at;
        event.vector = pixels;
        return event;
    }

    // Frames of 1/50 s (one physics step each) for that long.
    void Advance(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame, so 3.8 s gives 190 frames even
        // if the product falls a hair short. Anything under 0.01 s gives no frame at all.
        const int frames = static_cast<int>(seconds * 50.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            World().Step(0.02);
        }
    }

    // An enemy of the kind's data file with this contact damage and type, at a place, ready to
    // attack once its attack interval has passed.
    vexium::EnemyDamageable& SpawnEnemy(engine::Vector2 at, int damage,
                                        vexium::EnemyDamageType type = vexium::EnemyDamageType::Melee,
                                        float attackSpeed = 0.5f, bool isBoss = false, bool isElite = false) {
        // Works on a copy, so the library's template stays as loaded for the next spawn. The
        // library must hold Bluo, as the result of Find is used directly.
        vexium::EnemyTemplate copy = *enemyLibrary.Find(vexium::EnemyType::Bluo);
        copy.damageType = type;
        copy.isBoss = isBoss;
        copy.isElite = isElite;
        // The template holds its stats through a shared const pointer. They are copied, changed
        // and put behind a new pointer, since copying the template alone would still share them.
        vexium::EnemyStatsSO stats = *copy.stats;
        stats.damage = damage;
        stats.attackSpeed = attackSpeed;
        // A standing enemy keeps the distance the test placed it at, so whether it reaches the
        // hero depends on the hero's movement alone.
        stats.moveSpeed = 0.0f;
        copy.stats = std::make_shared<const vexium::EnemyStatsSO>(stats);
        // Fresh channels, apart from the fixture's worldText: texts raised by the enemy do not
        // show up in Texts, which counts those on the hero's channel.
        vexium::EnemyChannels channels;
        channels.enemyDied = std::make_shared<vexium::EventEnemyDied>();
        channels.eventWorldText = std::make_shared<vexium::EventWorldText>();
        channels.bossBarEvent = std::make_shared<vexium::EventBossBar>();
        engine::GameObject& object = World().Instantiate(vexium::EnemyPrefabFactory::Make(copy, channels),
                                                         {at.x, at.y, 0.0f}, engine::Quaternion::Identity());
        vexium::EnemyController& enemy = *object.GetComponent<vexium::EnemyController>();
        enemy.AttachedEnemyDamageable()->SetInformation(nullptr, false);
        enemy.InitializeEnemy(nullptr);
        return *enemy.AttachedEnemyDamageable();
    }

    // The world texts raised so far with this value.
    int Texts(const std::string& value) const {
        int count = 0;
        for (const vexium::EventWorldTextConfig& text : texts) {
            // Matches the whole string, so "1" does not count "10". The count covers the time
            // since the fixture was built, so a test after one particular text should compare
            // before and after.
            count += text.Value == value ? 1 : 0;
        }
        return count;
    }

    // These channels are ready before the constructor body subscribes to them, and CreateHero
    // hands the same objects to the hero.
    std::shared_ptr<vexium::InputReaderSO> inputReader = std::make_shared<vexium::InputReaderSO>();
    std::shared_ptr<vexium::EventGainHealth> gainHealth = std::make_shared<vexium::EventGainHealth>();
    std::shared_ptr<vexium::EventWorldText> worldText = std::make_shared<vexium::EventWorldText>();
    std::shared_ptr<vexium::EventHaptic> haptic = std::make_shared<vexium::EventHaptic>();
    std::shared_ptr<vexium::EventCameraShake> cameraShake = std::make_shared<vexium::EventCameraShake>();
    std::shared_ptr<vexium::EventLevelUp> levelUp = std::make_shared<vexium::EventLevelUp>();
    std::shared_ptr<vexium::IntEventChannelSO> startTutorial = std::make_shared<vexium::IntEventChannelSO>();
    vexium::WeaponChannels weaponChannels;
    // The config of the equipped weapon.
    std::shared_ptr<vexium::WeaponSO> weaponConfig;
    // Owned by the world and set in the constructor. Writing a modifier here reaches heroes
    // already made, as the stats are looked up on each read.
    vexium::GameplayStatsController* stats = nullptr;
    // Loaded through the world's assets, so it has to stay declared after world_.
    vexium::EnemyTemplateLibrary enemyLibrary;
    std::vector<vexium::EventWorldTextConfig> texts;
    int hapticPulses = 0;
    int cameraShakes = 0;
    // One token stands behind all three subscriptions. It is declared after the texts and counters
    // the listeners write to, so it is destroyed before them.
    vexium::ListenerToken token;
    // Starts after the enemy library has loaded but before the constructor body runs, so messages
    // from the set-up below are already in it when a test begins.
    engine::LogCapture log{engine::LogCapture::Echo::Off};

private:
    // An empty tag that tells the two constructors apart and gives Reset() something to return.
    struct Resetting {};
    static Resetting Reset() {
        ResetProcessState();
        return {};
    }
    explicit HeroTestWorld(Resetting)
        : world_(std::make_unique<engine::World>()),
          enemyLibrary(vexium::EnemyTemplateLibrary::Load(World().Assets())) {
        // The layers go in before the first game object, so colliders made later meet the game's
        // collision rules from the start.
        vexium::GamePhysicsLayers::Install(World().System<engine::PhysicsSystem>());
        inputReader->OnEnable(World());

        engine::GameObject& data = World().CreateGameObject("PlayerData");
        data.AddComponent<vexium::DataController>();
        data.AddComponent<vexium::DailyWeeklyTasksDataController>();
        // The perks' percentages of the game's own tree, as the start-up scene hands them over.
        std::optional<vexium::LevelTreeConfigSO> tree = vexium::LevelTreeConfigSO::Load(World().Assets());
        // A tree that fails to load is replaced by an empty one, which leaves the set-up running
        // without perk percentages.
        data.AddComponent<vexium::EvolveDataController>().SetConfigSO(
            std::make_shared<const vexium::LevelTreeConfigSO>(tree.value_or(vexium::LevelTreeConfigSO{})));
        data.AddComponent<vexium::AugmentsDataController>();
        vexium::WeaponDataController& weapons = data.AddComponent<vexium::WeaponDataController>();
        // Runs once the data components are on the object, and before the equipped weapon is asked
        // for.
        vexium::DataController::LoadDataSync();
        const std::shared_ptr<vexium::WeaponWeaponSO> configs =
            vexium::WeaponTemplates::LoadConfigs(World().Assets(), weaponChannels);
        const vexium::WeaponType equipped = weapons.GetEquippedWeapon().Type;
        // Finds the config of the equipped type for tests to read. If no row matches, weaponConfig
        // stays null.
        for (const vexium::WeaponsSO& row : configs->weaponSO) {
            if (row.type == equipped) {
                weaponConfig = row.weapon;
            }
        }
        weapons.SetWeaponWeaponSO(configs);

        engine::GameObject& services = World().CreateGameObject("Services");
        vexium::AugmentSpawnService& spawn = services.AddComponent<vexium::AugmentSpawnService>();
        // Both services are initialised before they are registered, so whoever looks one up in the
        // container finds it ready.
        spawn.InitializeService();
        vexium::ServicesContainer::AddService(spawn);
        vexium::AugmentsGameConnectionsService& connections =
            services.AddComponent<vexium::AugmentsGameConnectionsService>();
        connections.InitializeService();
        vexium::ServicesContainer::AddService(connections);

        engine::GameObject& manager = World().CreateGameObject("GameManager");
        // Added ahead of GameManager on the same object, so the run statistics exist by the time
        // the manager arrives.
        stats = &manager.AddComponent<vexium::GameplayStatsController>();
        manager.AddComponent<vexium::GameManager>();

        // The listeners capture this, which holds because the fixture stays in place for the whole
        // test. Texts are kept in full for comparing; haptics and shakes are merely counted and
        // their values dropped.
        worldText->event.AddListener(
            token, [this](const void*, const vexium::EventWorldTextConfig& text) { texts.push_back(text); });
        haptic->event.AddListener(token, [this](const void*, int) { ++hapticPulses; });
        cameraShake->event.AddListener(
            token, [this](const void*, const vexium::EventCameraShakeConfig&) { ++cameraShakes; });
    }
};

} // namespace hero_test
