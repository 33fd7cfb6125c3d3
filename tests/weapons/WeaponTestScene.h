/*
 * Gives projectile tests a small seeded world in which the real pool system runs. A test raises
 * the fire channel as a weapon would, the pools send out a bullet, and the events that follow fill
 * the public journals. Setup order matters: global state is reset, then the listeners join, then
 * the pool system is configured and switched on. The bus and the pool system are shared by the
 * whole process, so only one scene should be alive at a time.
 */
#pragma once

#include "core/channels/EventEnemyHit.h"
#include "core/channels/EventFireProjectile.h"
#include "core/events/ListenerToken.h"
#include "core/events/PubSubService.h"
#include "core/physics/ColliderTags.h"
#include "core/physics/GamePhysicsLayers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "flow/GameManager.h"
#include "weapons/HeroProjectileSpawnEvent.h"
#include "weapons/ProjectileController.h"
#include "weapons/ProjectilePoolSystem.h"
#include "weapons/ProjectileReleaseEvent.h"
#include "weapons/WeaponChannels.h"
#include "weapons/WeaponSO.h"
#include "weapons/WeaponTemplates.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace weapon_test {

// Used for each step of the scenes, so a time span turns into the same number of frames
// everywhere.
inline constexpr double kFrame = 1.0 / 60.0;

// A gameplay scene with the projectile pools, the channels they share and journals of what the
// bullets announce on the bus.
class PoolScene {
public:
    explicit PoolScene(
        std::vector<vexium::WeaponProjectileType> bulletKinds = {vexium::WeaponProjectileType::Pistol},
        vexium::ProjectilePoolSystem::EnemyTemplates enemyTemplates = {})
        : world_(SeededSettings()) {
        vexium::GamePhysicsLayers::Install(world_.System<engine::PhysicsSystem>());
        // Must come before the listeners below, since clearing the bus afterwards would drop them
        // too.
        vexium::PubSubService::Clear();
        vexium::ProjectilePoolSystem::ResetInstance();
        enemyHit->event.AddListener(token_, [this](const void*, engine::Vector2 at) { hits.push_back(at); });
        vexium::PubSubService::RegisterListener<vexium::HeroProjectileSpawnEvent>(
            token_, [this](const vexium::HeroProjectileSpawnEvent& e) {
                spawned.push_back(e.OuterSpawnBy());
                shots.push_back({e.HeroProjectile()->ProjectileDirection(), world_.Time().Time()});
            });
        vexium::PubSubService::RegisterListener<vexium::ProjectileReleaseEvent>(
            token_, [this](const vexium::ProjectileReleaseEvent& e) {
                released.push_back(e.ProjectileController());
            });

        engine::GameObject& poolObject = world_.CreateGameObject("ProjectilePoolSystem");
        // Kept inactive while its templates and channels are filled in, so the pool system starts
        // only when switched on at the end, with everything in place.
        poolObject.SetActive(false);
        engine::GameObject& spawnParent = world_.CreateGameObject("Projectiles");
        vexium::ProjectilePoolSystem::WeaponTemplates templates;
        for (const vexium::WeaponProjectileType kind : bulletKinds) {
            // The bullets get the scene's own channels, so a hit they report reaches the same
            // enemyHit object that feeds the hits journal.
            templates.Set(kind, vexium::WeaponTemplates::Bullet(kind, channels));
        }
        pools_ = &poolObject.AddComponent<vexium::ProjectilePoolSystem>();
        pools_->SetSpawnTransform(spawnParent.GetTransform());
        pools_->SetWeaponProjectileTemplates(std::move(templates));
        pools_->SetEnemyProjectileTemplates(std::move(enemyTemplates));
        pools_->SetFireProjectileChannel(fireProjectile);
        pools_->SetArtyShootChannel(artyShoot);
        pools_->SetCraigShootChannel(craigShoot);
        pools_->SetPolicemanShootChannel(policemanShoot);
        pools_->SetJellybeanShootChannel(jellybeanShoot);
        poolObject.SetActive(true);
        world_.Step(kFrame); // the pools are built before the first frame
    }
    ~PoolScene() { vexium::PubSubService::Clear(); }
    // The listeners capture this object's address, so a copy would leave them writing to the first
    // scene. Deleting the copy rules out moves as well.
    PoolScene(const PoolScene&) = delete;
    PoolScene& operator=(const PoolScene&) = delete;

    // Static because it is called while the members are still being initialised. The fixed seed
    // makes random draws repeat.
    static engine::WorldSettings SeededSettings() {
        engine::WorldSettings settings;
        settings.seed = 7u;
        return settings;
    }

    engine::World& World() { return world_; }
    const engine::World& World() const { return world_; }
    vexium::ProjectilePoolSystem& Pools() { return *pools_; }

    // A weapon config of the given name: damage 10, speed 12, no crits unless asked.
    static std::shared_ptr<vexium::WeaponSO> Weapon(std::string name, float critChance = 0.0f) {
        vexium::WeaponTuning tuning;
        tuning.projectileSpeed = 12.0f;
        tuning.attackDamage = 10;
        tuning.critChance = critChance;
        return std::make_shared<vexium::WeaponSO>(std::move(name), tuning, engine::Prefab{});
    }

    // Fires one shot as a weapon does and answers the bullet it sent out, if any.
    vexium::ProjectileController* Fire(const std::shared_ptr<vexium::WeaponSO>& weapon,
                                       engine::Vector3 direction, engine::Vector3 start = {},
                                       bool original = true,
                                       vexium::AugmentType outerSpawnBy = vexium::AugmentType::None) {
        // The bullets in flight are noted first, and the answer is the first one that was not
        // among them. A pooled bullet fired again still counts as new, because it was released and
        // therefore not flying before. If one shot sends out several, only one is returned; if it
        // sends out none, the answer is null.
        const std::vector<vexium::ProjectileController*> before = Flying();
        // A null weapon is allowed and is sent on with damage 0, so a test can check how the pools
        // take it.
        fireProjectile->RaisedEvent(weapon, direction, start, weapon ? weapon->AttackDamage() : 0,
                                    engine::Quaternion::Identity(), original, outerSpawnBy, false);
        for (vexium::ProjectileController* bullet : Flying()) {
            if (std::find(before.begin(), before.end(), bullet) == before.end()) {
                return bullet;
            }
        }
        return nullptr;
    }

    // The bullets out of their pools.
    std::vector<vexium::ProjectileController*> Flying() const {
        std::vector<vexium::ProjectileController*> out;
        for (vexium::ProjectileController* bullet :
             World().FindObjectsOfType<vexium::ProjectileController>()) {
            // A bullet that has been given back is left out even if the search still finds it.
            if (!bullet->IsReleased()) {
                out.push_back(bullet);
            }
        }
        return out;
    }

    // A static trigger circle with a tag.
    engine::GameObject& Place(std::string name, std::string_view tag, engine::Vector2 at,
                              float radius = 0.5f) {
        engine::GameObject& go = world_.CreateGameObject(std::move(name));
        go.SetTag(std::string(tag));
        go.GetTransform().SetPosition(at);
        go.AddComponent<engine::CircleCollider2D>(radius).SetIsTrigger(true);
        return go;
    }

    vexium::WeaponChannels channels;
    // The two references are aliases into channels, so they must stay declared after it. Replacing
    // a channel later would change the alias but not the object the listeners and pools were
    // given.
    const std::shared_ptr<vexium::EventEnemyHit>& enemyHit = channels.enemyHit;
    const std::shared_ptr<vexium::EventFireProjectile>& fireProjectile = channels.fireProjectile;
    std::shared_ptr<vexium::ArtyShootEvent> artyShoot = std::make_shared<vexium::ArtyShootEvent>();
    std::shared_ptr<vexium::CraigShootEvent> craigShoot = std::make_shared<vexium::CraigShootEvent>();
    std::shared_ptr<vexium::PolicemanShootEvent> policemanShoot =
        std::make_shared<vexium::PolicemanShootEvent>();
    std::shared_ptr<vexium::JellybeanShootEvent> jellybeanShoot =
        std::make_shared<vexium::JellybeanShootEvent>();

    std::vector<engine::Vector2> hits;
    std::vector<vexium::AugmentType> spawned;
    // Every bullet of the hero's own weapons as it left: its direction and the game time.
    struct Shot {
        engine::Vector2 direction;
        double time = 0.0;
    };
    std::vector<Shot> shots;
    // Bullets are reused, so the same pointer can appear more than once. Read its state with care,
    // as it may be on a later flight.
    std::vector<vexium::ProjectileController*> released;

private:
    // Declared after the channels and journals and so destroyed before them, which means objects
    // that go down with the world can still reach both.
    engine::World world_;
    vexium::ListenerToken token_;
    // Owned by its game object in the world; this is only a shortcut, set near the end of the
    // constructor.
    vexium::ProjectilePoolSystem* pools_ = nullptr;
};

} // namespace weapon_test
