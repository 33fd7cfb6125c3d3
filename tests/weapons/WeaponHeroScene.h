/*
 * Lets a real weapon be equipped, fired and observed without the booted game. The constructor
 * resets the shared services, hooks the journals to the channels and the bus, and makes a default
 * carrier. A test then builds a config, passes it to Equip, puts targets in the world and steps
 * time. Weapon templates, bullets and journals are all wired to the channels the base scene owns,
 * so a config made by one scene belongs to that scene alone. What happened is read afterwards from
 * the public vectors.
 */
#pragma once

// The weapon tests' run: the pools of WeaponTestScene.h, a carrier that holds the weapon like the
// hero does (range circles, ring, visuals and ammo counters), enemies made from their data files,
// chests, and journals of the cooldowns and reload events.

#include "weapons/WeaponTestScene.h"

#include "core/channels/EventEnemyDied.h"
#include "core/channels/EventWorldText.h"
#include "core/services/ServicesContainer.h"
#include "data/weapons/WeaponVariant.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/EnemyPrefabFactory.h"
#include "enemies/EnemyTemplateLibrary.h"
#include "engine/render/Animator.h"
#include "flow/playback/AudioManager.h"
#include "flow/run/GameplayStatsController.h"
#include "rewards/ChestDroppable.h"
#include "weapons/AmmoVisualUnit.h"
#include "weapons/AmmoVisualUnits.h"
#include "weapons/CharacterFromEmptyReloadEvent.h"
#include "weapons/CharacterReloadEvent.h"
#include "weapons/HeroRangePulse.h"
#include "weapons/IHeroController.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponStatsController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace weapon_test {

// Holds a weapon the way the hero does.
class TestCarrier : public engine::Component, public vexium::IHeroController {
public:
    // The getters only pass on the references stored below. MakeCarrier fills them, and a carrier
    // made any other way must do the same before a weapon is set up with it.
    vexium::HeroRangePulse* ShootRange() const override { return ring.Get(); }
    engine::CircleCollider2D* WeaponRange() const override { return range.Get(); }
    engine::CircleCollider2D* DoubleRange() const override { return doubleRange.Get(); }
    engine::GameObject* SingleWeapon() const override { return single.Get(); }
    engine::GameObject* DoubleWeapon() const override { return pair.Get(); }
    vexium::AmmoVisualUnits* AmmoVisualUnits() const override { return units.Get(); }
    // The three ammo getters go through the units object, so a carrier without one answers null
    // instead of following an empty reference.
    vexium::AmmoVisualUnit* SingleAmmo() const override {
        return units ? units->SingleVisualUnit() : nullptr;
    }
    vexium::AmmoVisualUnit* DoubleAmmoTop() const override {
        return units ? units->TopVisualUnit() : nullptr;
    }
    vexium::AmmoVisualUnit* DoubleAmmoBottom() const override {
        return units ? units->BottomVisualUnit() : nullptr;
    }

    engine::Ref<vexium::HeroRangePulse> ring;
    engine::Ref<engine::CircleCollider2D> range;
    engine::Ref<engine::CircleCollider2D> doubleRange;
    engine::Ref<engine::GameObject> single;
    engine::Ref<engine::GameObject> pair;
    engine::Ref<vexium::AmmoVisualUnits> units;
    // No getter exposes this one: Equip uses its transform as the parent of the weapon.
    engine::Ref<engine::GameObject> shooter;
};

class WeaponHeroScene : public PoolScene {
public:
    // The base constructor runs first. It clears the bus and builds the pools, so the reload
    // listeners added in this body are kept and there is a pool set up for each bullet kind before
    // a weapon can fire.
    WeaponHeroScene() : PoolScene(AllBulletKinds()) {
        vexium::ServicesContainer::Clear();
        vexium::AudioManager::ResetInstance();
        enemyChannels.enemyDied = std::make_shared<vexium::EventEnemyDied>();
        enemyChannels.eventWorldText = std::make_shared<vexium::EventWorldText>();
        enemyChannels.bossBarEvent = std::make_shared<vexium::EventBossBar>();
        // Text and time are pushed together, so texts[i] and textTimes[i] describe the same event.
        enemyChannels.eventWorldText->event.AddListener(
            token_, [this](const void*, const vexium::EventWorldTextConfig& text) {
                texts.push_back(text.Value);
                textTimes.push_back(World().Time().Time());
            });
        channels.wpCooldown->AddListener(token_, [this](float seconds, int index) {
            cooldowns.push_back({seconds, index});
        });
        // Both reload events share one journal in the order they arrive, so a test can check their
        // sequence. The flag is false for CharacterReloadEvent and true for
        // CharacterFromEmptyReloadEvent.
        vexium::PubSubService::RegisterListener<vexium::CharacterReloadEvent>(
            token_, [this](const vexium::CharacterReloadEvent& e) {
                reloads.push_back({false, e.WeaponIndex()});
            });
        vexium::PubSubService::RegisterListener<vexium::CharacterFromEmptyReloadEvent>(
            token_, [this](const vexium::CharacterFromEmptyReloadEvent& e) {
                reloads.push_back({true, e.WeaponIndex()});
            });
        hero = &MakeCarrier("Hero");
    }

    // Static because the constructor hands the result to the base class before this class's own
    // members exist. Reading the enum's name table means a kind added there gets its pool here
    // without another edit.
    static std::vector<vexium::WeaponProjectileType> AllBulletKinds() {
        std::vector<vexium::WeaponProjectileType> kinds;
        for (const auto& entry : vexium::EnumNames<vexium::WeaponProjectileType>::entries) {
            kinds.push_back(entry.value);
        }
        return kinds;
    }

    // A carrier at the origin (the hero's body on the "Player" layer) with everything a weapon
    // takes from it; its range circle is tagged "ShootRange".
    TestCarrier& MakeCarrier(std::string name) {
        engine::World& world = World();
        engine::GameObject& root = world.CreateGameObject(std::move(name));
        root.SetLayer(vexium::GamePhysicsLayers::Player);
        // Without gravity the body is not pulled down as the world steps, so the ranges and the
        // shooter stay around the origin.
        root.AddComponent<engine::Rigidbody2D>().SetGravityScale(0.0f);
        root.AddComponent<engine::CircleCollider2D>(0.35f);
        TestCarrier& carrier = root.AddComponent<TestCarrier>();
        // Parenting each part to the root at creation makes the ranges, shooter and counters
        // follow when a test moves the carrier.
        const auto child = [&world, &root](const char* childName) -> engine::GameObject& {
            return world.CreateGameObject(childName, &root.GetTransform());
        };
        carrier.shooter.Reset(&child("Shooter"));
        engine::GameObject& range = child("WeaponRange");
        range.SetTag(std::string(vexium::ColliderTags::ShootRange));
        carrier.range.Reset(&range.AddComponent<engine::CircleCollider2D>(1.0f));
        // A trigger reports overlaps without pushing, so enemies and chests can enter the circle
        // freely.
        carrier.range->SetIsTrigger(true);
        engine::GameObject& doubleRange = child("DoubleRange");
        doubleRange.SetLayer(vexium::GamePhysicsLayers::Player);
        carrier.doubleRange.Reset(&doubleRange.AddComponent<engine::CircleCollider2D>(1.0f));
        carrier.doubleRange->SetIsTrigger(true);
        carrier.ring.Reset(&child("ShootArea").AddComponent<vexium::HeroRangePulse>());
        carrier.single.Reset(&child("SingleWeapon"));
        carrier.pair.Reset(&child("DoubleWeapon"));
        engine::GameObject& unitsObject = child("Ammo");
        vexium::AmmoVisualUnits& units = unitsObject.AddComponent<vexium::AmmoVisualUnits>();
        const auto unit = [&world, &unitsObject](const char* unitName) -> vexium::AmmoVisualUnit& {
            engine::GameObject& go = world.CreateGameObject(unitName, &unitsObject.GetTransform());
            vexium::AmmoVisualUnit& u = go.AddComponent<vexium::AmmoVisualUnit>();
            // C++ does not fix the order in which these two arguments are evaluated, so nothing
            // may depend on whether the unit's own mesh or the shadow object is made first.
            u.SetTextMeshes(
                go.AddComponent<engine::TextMesh>(),
                world.CreateGameObject("Shadow", &go.GetTransform()).AddComponent<engine::TextMesh>());
            return u;
        };
        // The three units are made while the arguments are evaluated, in an order C++ leaves open.
        // Find a counter through the carrier's getters, not by its place among the children.
        units.SetUnits(unit("Single"), unit("Top"), unit("Bottom"));
        carrier.units.Reset(&units);
        return carrier;
    }

    // A weapon config from its data file with the game's template, changed by `edit`.
    template <class Edit = void (*)(vexium::WeaponTuning&)>
    std::shared_ptr<vexium::WeaponSO> Config(
        vexium::WeaponProjectileType kind, Edit edit = [](vexium::WeaponTuning&) {}) {
        // A JSON edit that does nothing sends this through the same loading and building steps as
        // ConfigWith, so the two cannot drift apart.
        return ConfigWith(kind, edit, [](nlohmann::json&) {});
    }
    // The same, with the data file itself changed by `editJson` first (the melee attacks).
    template <class Edit, class EditJson>
    std::shared_ptr<vexium::WeaponSO> ConfigWith(vexium::WeaponProjectileType kind, Edit edit,
                                                 EditJson editJson) {
        const std::string name = vexium::WeaponProjectileTypeName(kind);
        std::optional<nlohmann::json> json = vexium::WeaponSO::LoadJson(World().Assets(), name);
        EXPECT_TRUE(json.has_value());
        // The order decides how far an edit reaches. A change to the JSON comes before parsing, so
        // both the tuning and the weapon template see it. A change to the tuning comes after, so
        // the template, which is built from the JSON, does not.
        editJson(*json);
        vexium::WeaponTuning tuning = vexium::WeaponTuning::FromJson(*json);
        edit(tuning);
        return std::make_shared<vexium::WeaponSO>(name, tuning,
                                                  vexium::WeaponTemplates::Weapon(kind, channels, *json));
    }

    // The defaults describe one original weapon in slot 0 at level 1, with no stat upgrades.
    struct EquipOptions {
        int level = 1;
        // The level of each of the four upgradable stats.
        int statLevel = 0;
        // Null binds the weapon without a run record, so no run percentages are added. A record
        // given here must live as long as the weapon reads it.
        vexium::GameplayStatsController* runStats = nullptr;
        int index = 0;
        bool isDouble = false;
        bool clone = false;
        // Measured from the carrier's shooter, not from the world origin.
        engine::Vector3 localPosition;
    };

    // Made under the carrier's shooter, given its stats and set up, then enabled, as the hero does.
    vexium::Weapon& Equip(const std::shared_ptr<vexium::WeaponSO>& config, EquipOptions options,
                          TestCarrier* carrier = nullptr) {
        // No carrier means the scene's own hero. Pass one to equip a second holder in the same
        // world.
        TestCarrier& holder = carrier != nullptr ? *carrier : *hero;
        engine::GameObject& object = World().Instantiate(config->Weapon(), &holder.shooter->GetTransform());
        object.GetTransform().SetLocalPosition(options.localPosition);
        vexium::WeaponVariant equipped;
        equipped.Level = options.level;
        // Each stat type gets an entry, even at level 0. An empty list would count as level 1 for
        // every stat, while a filled list gives exactly the levels it holds, so statLevel 0 really
        // means no level bonus.
        for (const auto& stat : vexium::EnumNames<vexium::WeaponStatsType>::entries) {
            equipped.Stats.push_back(
                vexium::WeaponStat{std::string(stat.name), stat.value, options.statLevel});
        }
        object.GetComponent<vexium::WeaponStatsController>()->Bind(options.runStats, equipped);
        vexium::Weapon& weapon = *object.GetComponent<vexium::Weapon>();
        // The holder must be complete by now, since the weapon takes its ranges, ring and ammo
        // counters from it.
        weapon.SetWeaponData(config, holder, options.clone, options.isDouble, options.index);
        weapon.Enable();
        return weapon;
    }
    // A separate overload, because GCC and Clang refuse a nested struct's default member values in
    // a default argument while the outer class is still being defined.
    vexium::Weapon& Equip(const std::shared_ptr<vexium::WeaponSO>& config) {
        return Equip(config, EquipOptions{});
    }

    // An enemy of the kind from its data file, with health to spare unless told.
    vexium::EnemyController& Enemy(vexium::EnemyType type, engine::Vector2 at, int maxHP = 100000) {
        const vexium::EnemyTemplate* const found = library.Find(type);
        EXPECT_NE(found, nullptr);
        vexium::EnemyTemplate copy = *found;
        // The stats are cloned before maxHP changes, because the template copy still shares its
        // stats object with the library. Writing through the shared one would alter later enemies
        // of this kind as well.
        auto stats = std::make_shared<vexium::EnemyStatsSO>(*copy.stats);
        stats->maxHP = maxHP;
        copy.stats = stats;
        engine::GameObject& object =
            World().Instantiate(vexium::EnemyPrefabFactory::Make(copy, enemyChannels), engine::Vector3(at),
                                engine::Quaternion::Identity());
        vexium::EnemyController& enemy = *object.GetComponent<vexium::EnemyController>();
        enemy.AttachedEnemyDamageable()->SetInformation(nullptr, false);
        enemy.InitializeEnemy(nullptr);
        return enemy;
    }

    // A chest on the "DroppableTouchable" layer, tagged "Chest", with its spotlight; as its pool
    // would, the scene switches it off when it asks to go back.
    vexium::ChestDroppable& Chest(engine::Vector2 at) {
        engine::GameObject& object = World().CreateGameObject("Chest");
        object.SetTag(std::string(vexium::Weapon::ChestTag));
        object.SetLayer(vexium::GamePhysicsLayers::DroppableTouchable);
        object.GetTransform().SetPosition(engine::Vector3(at));
        object.AddComponent<engine::CircleCollider2D>(0.3f).SetIsTrigger(true);
        vexium::ChestDroppable& chest = object.AddComponent<vexium::ChestDroppable>();
        engine::GameObject& spotlight = World().CreateGameObject("Spotlight", &object.GetTransform());
        chest.SetSpotlightAnimator(spotlight.AddComponent<engine::Animator>());
        spotlight.SetActive(false);
        // The listener removes itself on the first release, so a second release of the same chest
        // does nothing here. Removal happens while the event is being raised.
        chest.OnRelease.AddListener(token_,
                                    [this](vexium::ChestDroppable&, vexium::ChestDroppable& released) {
                                        released.OnRelease.RemoveListener(token_);
                                        released.GetGameObject().SetActive(false);
                                    });
        return chest;
    }

    // Time moves in frames of a sixtieth of a second, so a measured time is only good to about a
    // frame. StepFor(1.0) takes about 60 steps.
    void StepFor(double seconds) { World().StepSeconds(seconds, kFrame); }

    // The game times of the shots, each less the first one's.
    std::vector<double> ShotTimesFromFirst() const {
        // Shots at 0.5, 1.5 and 2.5 give 0, 1 and 2, which drops the wait before the first shot.
        // With no shots the loop body never runs, so front() is not called on an empty vector.
        std::vector<double> out;
        for (const Shot& shot : shots) {
            out.push_back(shot.time - shots.front().time);
        }
        return out;
    }

    struct Cooldown {
        float seconds;
        int index;
    };
    struct Reload {
        bool fromEmpty;
        int index;
    };

    // Set by the constructor and owned by the world, not by this pointer.
    TestCarrier* hero = nullptr;
    // Initialised after the base class, so the world and its assets already exist. Enemy copies
    // from it and leaves it unchanged.
    vexium::EnemyTemplateLibrary library = vexium::EnemyTemplateLibrary::Load(World().Assets());
    vexium::EnemyChannels enemyChannels;
    // The enemies' floating texts ("-10" for a hit of 10) and the game time of each.
    std::vector<std::string> texts;
    std::vector<double> textTimes;
    std::vector<Cooldown> cooldowns;
    std::vector<Reload> reloads;

private:
    // Carries only the listeners added in this class; the base scene has a private token of its
    // own. Being declared last, it is destroyed before the journals those listeners write to.
    vexium::ListenerToken token_;
};

} // namespace weapon_test
