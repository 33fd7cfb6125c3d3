#pragma once

#include "core/channels/ArtyShootEvent.h"
#include "core/channels/CraigShootEvent.h"
#include "core/channels/DefinedShootEvent.h"
#include "core/channels/EventFireProjectile.h"
#include "core/channels/JellybeanShootEvent.h"
#include "core/channels/PolicemanShootEvent.h"
#include "core/collections/GenericDictionary.h"
#include "core/pooling/LivePool.h"
#include "core/services/SingletonComponent.h"
#include "enemies/shared/EnemyProjectileBase.h"
#include "enemies/shared/EnemyProjectileType.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "weapons/ProjectileController.h"
#include "weapons/WeaponProjectileType.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Random;
class Transform;
} // namespace engine

namespace vexium {

class WeaponSO;

// Owns every projectile of a run: one pool of hero bullets per bullet kind and one pool of enemy
// projectiles per enemy projectile kind, each built once for the kinds the scene has a template
// of. It turns the weapons' shots into flying bullets with their crit and knock-back rolls, serves
// the enemies' shoot channels and the bosses' direct requests, and when a run ends takes back
// everything still flying and destroys every pooled object; the next run makes new ones.
class ProjectilePoolSystem : public SingletonComponent<ProjectilePoolSystem> {
public:
    using WeaponTemplates = GenericDictionary<WeaponProjectileType, engine::Prefab>;
    using EnemyTemplates = GenericDictionary<EnemyProjectileType, engine::Prefab>;

    // The rolls of one hit.
    struct AttackStats {
        bool isCrit = false;
        bool isKnockBack = false;
        // Doubled on a crit.
        int damage = 0;
    };

    // Scene set-up.
    void SetSpawnTransform(engine::Transform& parent) { spawnObject_.Reset(&parent.GetGameObject()); }
    void SetWeaponProjectileTemplates(WeaponTemplates templates) { weaponTemplates_ = std::move(templates); }
    void SetEnemyProjectileTemplates(EnemyTemplates templates) { enemyTemplates_ = std::move(templates); }
    void SetFireProjectileChannel(std::shared_ptr<EventFireProjectile> channel) {
        fireProjectile_ = std::move(channel);
    }
    void SetArtyShootChannel(std::shared_ptr<ArtyShootEvent> channel) { artyShoot_ = std::move(channel); }
    void SetCraigShootChannel(std::shared_ptr<CraigShootEvent> channel) { craigShoot_ = std::move(channel); }
    void SetPolicemanShootChannel(std::shared_ptr<PolicemanShootEvent> channel) {
        policemanShoot_ = std::move(channel);
    }
    void SetJellybeanShootChannel(std::shared_ptr<JellybeanShootEvent> channel) {
        jellybeanShoot_ = std::move(channel);
    }
    void SetDefinedShootChannel(std::shared_ptr<DefinedShootEvent> channel) {
        definedShoot_ = std::move(channel);
    }

    // The crit roll first, then the knock-back roll.
    static AttackStats ConstructAttackStats(const WeaponSO& weapon, int weaponDamage, engine::Random& random);

    // A weapon's shot. A shot without a weapon config, or of a bullet kind without a pool, is
    // logged as an error and fires nothing.
    void SpawnProjectile(const void* sender, const EventFireProjectileConfig& e);
    void SpawnArtyProjectile(const void* sender, const ArtyShootEventConfig& e);
    void SpawnCraigProjectile(const void* sender, const CraigShootEventConfig& e);
    void SpawnPolicemanProjectile(const void* sender, const PolicemanShootEventConfig& e);
    void SpawnJellybeanProjectile(const void* sender, const JellybeanShootEventConfig& e);
    // A shot of a kind a shooter's file defines: its pool is made from the shot's template the first
    // time the kind is fired, and keeps that kind's name. A shot without a template fires nothing.
    void SpawnDefinedProjectile(const void* sender, const DefinedShootEventConfig& e);

    // The bosses' own requests. A kind without a pool is logged as an error and gives nothing.
    EnemyProjectileBase* SpawnHimeraProjectile(EnemyProjectileType projectileSpecification,
                                               engine::Vector3 pos, engine::Vector3 dir,
                                               engine::Quaternion rot);
    EnemyProjectileBase* SpawnVasiliyProjectile(EnemyProjectileType specification, engine::Vector3 pos,
                                                engine::Vector3 dir);
    void SpawnLandingProjectile(EnemyProjectileType landingSpecification, engine::Vector3 pos);
    void SpawnMassBossZone(engine::Vector3 pos);
    // Destroys the idle objects of the kind's pool; those still out come back to it later.
    void ClearEnemyPoolManually(EnemyProjectileType enemyProjectileType);

    // End of a run: everything still out comes back, then every pooled object is destroyed.
    void OnGameFinished();

    // Diagnostics and tests: whether the kind has a pool, and how many of its objects are idle.
    bool HasPool(WeaponProjectileType type) const { return weaponPools_.contains(type); }
    bool HasPool(EnemyProjectileType type) const { return enemyPools_.contains(type); }
    std::size_t IdleCount(WeaponProjectileType type) const;
    std::size_t IdleCount(EnemyProjectileType type) const;
    // Of the pool of a kind a shooter's file defines, by its name.
    std::size_t DefinedIdleCount(const std::string& kind) const;
    std::size_t SpawnedBulletCount() const;
    std::size_t SpawnedEnemyProjectileCount() const;

protected:
    ProjectilePoolSystem& GetCurrentInstance() override { return *this; }
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    template <class T, class Key> using Pools = std::map<Key, std::unique_ptr<LivePool<T>>>;

    void BuildPools();
    template <class T, class Key> void BuildPool(Key key, const engine::Prefab& prefab, Pools<T, Key>& pools);
    template <class T, class Key> static std::size_t LiveCount(const Pools<T, Key>& pools);
    EnemyProjectileBase* TakeEnemyProjectile(EnemyProjectileType type);

    // Parent of every projectile made.
    engine::Ref<engine::GameObject> spawnObject_;
    WeaponTemplates weaponTemplates_;
    EnemyTemplates enemyTemplates_;
    std::shared_ptr<EventFireProjectile> fireProjectile_;
    std::shared_ptr<ArtyShootEvent> artyShoot_;
    std::shared_ptr<CraigShootEvent> craigShoot_;
    std::shared_ptr<PolicemanShootEvent> policemanShoot_;
    std::shared_ptr<JellybeanShootEvent> jellybeanShoot_;
    std::shared_ptr<DefinedShootEvent> definedShoot_;
    Pools<ProjectileController, WeaponProjectileType> weaponPools_;
    Pools<EnemyProjectileBase, EnemyProjectileType> enemyPools_;
    Pools<EnemyProjectileBase, std::string> definedPools_;
};

} // namespace vexium
