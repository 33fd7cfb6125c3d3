#include "weapons/ProjectilePoolSystem.h"

#include "core/events/PubSubService.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "flow/run/RunLifecycle.h"
#include "weapons/HeroProjectileSpawnEvent.h"
#include "weapons/WeaponSO.h"

#include <algorithm>
#include <string>

namespace vexium {

namespace {

template <class T> void Forget(std::vector<engine::Ref<T>>& spawned, const T& item) {
    const auto found = std::find_if(spawned.begin(), spawned.end(),
                                    [&item](const engine::Ref<T>& ref) { return ref.Get() == &item; });
    if (found != spawned.end()) {
        spawned.erase(found);
    }
}

template <class T> std::vector<T*> Live(const std::vector<engine::Ref<T>>& spawned) {
    std::vector<T*> live;
    live.reserve(spawned.size());
    for (const engine::Ref<T>& ref : spawned) {
        if (T* const item = ref.Get()) {
            live.push_back(item);
        }
    }
    return live;
}

std::string KindName(EnemyProjectileType type) {
    for (const EnumNameEntry<EnemyProjectileType>& entry : EnumNames<EnemyProjectileType>::entries) {
        if (entry.value == type) {
            return std::string(entry.name);
        }
    }
    return std::to_string(static_cast<int>(type));
}

} // namespace

ProjectilePoolSystem::AttackStats
ProjectilePoolSystem::ConstructAttackStats(const WeaponSO& weapon, int weaponDamage, engine::Random& random) {
    AttackStats stats;
    stats.isCrit = weapon.CritChance(random);
    stats.isKnockBack = weapon.IsKnockBack(random);
    stats.damage = stats.isCrit ? weaponDamage * 2 : weaponDamage;
    return stats;
}

void ProjectilePoolSystem::OnEnable() {
    RunLifecycle::Current().GameFinishedEvent.AddListener(this, &ProjectilePoolSystem::OnGameFinished);
    if (fireProjectile_) {
        fireProjectile_->event.AddListener(this, &ProjectilePoolSystem::SpawnProjectile);
    }
    if (artyShoot_) {
        artyShoot_->event.AddListener(this, &ProjectilePoolSystem::SpawnArtyProjectile);
    }
    if (craigShoot_) {
        craigShoot_->event.AddListener(this, &ProjectilePoolSystem::SpawnCraigProjectile);
    }
    if (policemanShoot_) {
        policemanShoot_->event.AddListener(this, &ProjectilePoolSystem::SpawnPolicemanProjectile);
    }
    if (jellybeanShoot_) {
        jellybeanShoot_->event.AddListener(this, &ProjectilePoolSystem::SpawnJellybeanProjectile);
    }
}

void ProjectilePoolSystem::OnDisable() {
    RunLifecycle::Current().GameFinishedEvent.RemoveListener(this, &ProjectilePoolSystem::OnGameFinished);
    if (fireProjectile_) {
        fireProjectile_->event.RemoveListener(this, &ProjectilePoolSystem::SpawnProjectile);
    }
    if (artyShoot_) {
        artyShoot_->event.RemoveListener(this, &ProjectilePoolSystem::SpawnArtyProjectile);
    }
    if (craigShoot_) {
        craigShoot_->event.RemoveListener(this, &ProjectilePoolSystem::SpawnCraigProjectile);
    }
    if (policemanShoot_) {
        policemanShoot_->event.RemoveListener(this, &ProjectilePoolSystem::SpawnPolicemanProjectile);
    }
    if (jellybeanShoot_) {
        jellybeanShoot_->event.RemoveListener(this, &ProjectilePoolSystem::SpawnJellybeanProjectile);
    }
}

void ProjectilePoolSystem::Start() {
    BuildPools();
}

void ProjectilePoolSystem::BuildPools() {
    for (const EnumNameEntry<WeaponProjectileType>& entry : EnumNames<WeaponProjectileType>::entries) {
        if (const engine::Prefab* const prefab = weaponTemplates_.Find(entry.value);
            prefab != nullptr && !weaponPools_.contains(entry.value)) {
            BuildPool(entry.value, *prefab, weaponPools_, spawnedBullets_);
        }
    }
    for (const EnumNameEntry<EnemyProjectileType>& entry : EnumNames<EnemyProjectileType>::entries) {
        if (const engine::Prefab* const prefab = enemyTemplates_.Find(entry.value);
            prefab != nullptr && !enemyPools_.contains(entry.value)) {
            BuildPool(entry.value, *prefab, enemyPools_, spawnedEnemyProjectiles_);
        }
    }
}

template <class T, class Key>
void ProjectilePoolSystem::BuildPool(Key key, const engine::Prefab& prefab, std::map<Key, KindPool<T>>& pools,
                                     std::vector<engine::Ref<T>>& spawned) {
    // Map entries stay where they are, so the actions may keep a pointer to theirs.
    KindPool<T>* const kind = &pools[key];
    typename engine::ObjectPool<T>::Actions actions;
    actions.create = [this, prefab]() -> T* {
        engine::GameObject* const parent = spawnObject_.Get();
        engine::GameObject& made =
            GetWorld().Instantiate(prefab, parent != nullptr ? &parent->GetTransform() : nullptr);
        T* const item = made.GetComponent<T>();
        if (item == nullptr) {
            engine::Log::Error("The projectile template " + prefab.Name() + " has no projectile component.");
            GetWorld().Destroy(made);
        }
        return item;
    };
    actions.onGet = [kind, &spawned](T& item) {
        item.OnRelease.AddListener(kind->releaseToken,
                                   [kind](T&, T& released) { kind->pool->Release(released); });
        item.GetGameObject().SetActive(true);
        spawned.emplace_back(&item);
    };
    actions.onRelease = [kind, &spawned](T& item) {
        item.OnRelease.RemoveListener(kind->releaseToken);
        item.GetGameObject().SetActive(false);
        Forget(spawned, item);
    };
    actions.onDestroy = [this](T& item) { GetWorld().Destroy(item.GetGameObject()); };
    kind->pool = std::make_unique<engine::ObjectPool<T>>(std::move(actions));
}

void ProjectilePoolSystem::SpawnProjectile(const void* /*sender*/, const EventFireProjectileConfig& e) {
    if (!e.Weapon) {
        engine::Log::Error("A shot without a weapon config fires nothing.");
        return;
    }
    const WeaponProjectileType key = WeaponProjectileTypeFromAssetName(e.Weapon->Name());
    const auto found = weaponPools_.find(key);
    if (found == weaponPools_.end()) {
        engine::Log::Error(WeaponProjectileTypeName(key) + " isn't inside the pools dict!");
        return;
    }
    ProjectileController* const bullet = found->second.pool->Get();
    if (bullet == nullptr) {
        return;
    }
    const AttackStats stats = ConstructAttackStats(*e.Weapon, e.WeaponDamage, GetWorld().Rng());
    bullet->SetStats(e.Direction.XY(), e.Weapon->ProjectileSpeed(), !e.SpawnedByOriginal, stats.damage,
                     stats.isCrit, stats.isKnockBack);
    bullet->ChangeFakeBullet(e.FakeBullet);
    bullet->GetTransform().SetPositionAndRotation(e.StartPoint, e.Rotation);
    if (e.SpawnedByOriginal) {
        PubSubService::Publish(HeroProjectileSpawnEvent(*bullet, e.OuterSpawnBy));
    }
}

EnemyProjectileBase* ProjectilePoolSystem::TakeEnemyProjectile(EnemyProjectileType type) {
    const auto found = enemyPools_.find(type);
    if (found == enemyPools_.end()) {
        engine::Log::Error("No pool of enemy projectiles " + KindName(type) + ".");
        return nullptr;
    }
    return found->second.pool->Get();
}

void ProjectilePoolSystem::SpawnArtyProjectile(const void* /*sender*/, const ArtyShootEventConfig& e) {
    if (EnemyProjectileBase* const p =
            TakeEnemyProjectile(e.IsElite ? EnemyProjectileType::ArtyElite : EnemyProjectileType::Arty)) {
        p->GetTransform().SetPositionAndRotation(e.StartPoint, e.Rotation);
        p->ShootProjectile(e.Direction.XY());
    }
}

void ProjectilePoolSystem::SpawnCraigProjectile(const void* /*sender*/, const CraigShootEventConfig& e) {
    if (EnemyProjectileBase* const p =
            TakeEnemyProjectile(e.IsElite ? EnemyProjectileType::CraigElite : EnemyProjectileType::Craig)) {
        p->GetTransform().SetPositionAndRotation(e.StartPoint, e.Rotation);
        p->ShootProjectile(e.Direction.XY());
    }
}

void ProjectilePoolSystem::SpawnPolicemanProjectile(const void* /*sender*/,
                                                    const PolicemanShootEventConfig& e) {
    if (EnemyProjectileBase* const p = TakeEnemyProjectile(EnemyProjectileType::Policeman)) {
        p->GetTransform().SetPosition(e.StartPoint);
        p->ShootProjectile(e.Direction.XY());
    }
}

void ProjectilePoolSystem::SpawnJellybeanProjectile(const void* /*sender*/,
                                                    const JellybeanShootEventConfig& e) {
    if (EnemyProjectileBase* const p = TakeEnemyProjectile(EnemyProjectileType::Jellybean)) {
        p->GetTransform().SetPosition(e.StartPoint);
        p->ShootProjectile(e.Direction.XY());
    }
}

EnemyProjectileBase* ProjectilePoolSystem::SpawnHimeraProjectile(EnemyProjectileType projectileSpecification,
                                                                 engine::Vector3 pos, engine::Vector3 dir,
                                                                 engine::Quaternion rot) {
    EnemyProjectileBase* const p = TakeEnemyProjectile(projectileSpecification);
    if (p != nullptr) {
        p->GetTransform().SetPositionAndRotation(pos, rot);
        p->ShootProjectile(dir.XY());
    }
    return p;
}

EnemyProjectileBase* ProjectilePoolSystem::SpawnVasiliyProjectile(EnemyProjectileType specification,
                                                                  engine::Vector3 pos, engine::Vector3 dir) {
    EnemyProjectileBase* const p = TakeEnemyProjectile(specification);
    if (p != nullptr) {
        p->GetTransform().SetPosition(pos);
        p->ShootProjectile(dir.XY());
    }
    return p;
}

void ProjectilePoolSystem::SpawnLandingProjectile(EnemyProjectileType landingSpecification,
                                                  engine::Vector3 pos) {
    if (EnemyProjectileBase* const p = TakeEnemyProjectile(landingSpecification)) {
        p->GetTransform().SetPosition(pos);
        p->ShootProjectile(engine::Vector2::Zero());
    }
}

void ProjectilePoolSystem::SpawnMassBossZone(engine::Vector3 pos) {
    SpawnLandingProjectile(EnemyProjectileType::MassBoss, pos);
}

void ProjectilePoolSystem::ClearEnemyPoolManually(EnemyProjectileType enemyProjectileType) {
    if (const auto found = enemyPools_.find(enemyProjectileType); found != enemyPools_.end()) {
        found->second.pool->Clear();
    }
}

void ProjectilePoolSystem::OnGameFinished() {
    // Each return takes its object out of the spawned list, so walk a copy.
    for (ProjectileController* const bullet : Live(spawnedBullets_)) {
        bullet->ReturnProjectileToPool();
    }
    spawnedBullets_.clear();
    for (EnemyProjectileBase* const projectile : Live(spawnedEnemyProjectiles_)) {
        projectile->ReturnProjectileToPool();
    }
    spawnedEnemyProjectiles_.clear();
    for (auto& [type, kind] : weaponPools_) {
        kind.pool->Clear();
    }
    for (auto& [type, kind] : enemyPools_) {
        kind.pool->Clear();
    }
}

std::size_t ProjectilePoolSystem::IdleCount(WeaponProjectileType type) const {
    const auto found = weaponPools_.find(type);
    return found != weaponPools_.end() ? found->second.pool->CountInactive() : 0;
}

std::size_t ProjectilePoolSystem::IdleCount(EnemyProjectileType type) const {
    const auto found = enemyPools_.find(type);
    return found != enemyPools_.end() ? found->second.pool->CountInactive() : 0;
}

} // namespace vexium
