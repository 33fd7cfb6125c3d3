/*
 * Turns shot events into projectiles drawn from per-kind pools and takes them all back when a run
 * finishes. Start builds the pools from the templates, while OnEnable ties the spawn methods to
 * the shoot channels and OnDisable unties the same pairs. A spawn method finds its pool, takes an
 * object, sets it up and places it; a kind without a pool ends in a logged error. Kinds named by a
 * string are the exception, as their pool is made at the first shot. Templates must be set before
 * Start and channels before OnEnable, because that is when they are read.
 */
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

// Gives the listed name of a kind for log messages. A value absent from the name table falls
// through to its number as text, so the message still identifies it.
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
    // Both rolls draw from the same generator, so swapping them would change which shots crit for
    // a given random sequence. The knock-back roll is drawn whether or not the shot crits.
    AttackStats stats;
    stats.isCrit = weapon.CritChance(random);
    stats.isKnockBack = weapon.IsKnockBack(random);
    // With a weaponDamage of 15, a crit carries 30 and a plain shot 15.
    stats.damage = stats.isCrit ? weaponDamage * 2 : weaponDamage;
    return stats;
}

void ProjectilePoolSystem::OnEnable() {
    RunLifecycle::Current().GameFinishedEvent.AddListener(this, &ProjectilePoolSystem::OnGameFinished);
    // An unset channel is skipped, so a scene need not supply all of them. A channel handed over
    // after this point is not heard until the next enable.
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
    if (definedShoot_) {
        definedShoot_->event.AddListener(this, &ProjectilePoolSystem::SpawnDefinedProjectile);
    }
}

// Mirrors OnEnable pair by pair, so a new channel needs a line in both. It works on the channel
// pointers held now, so a channel must not be swapped while the component is enabled, or the old
// one would keep its listener.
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
    if (definedShoot_) {
        definedShoot_->event.RemoveListener(this, &ProjectilePoolSystem::SpawnDefinedProjectile);
    }
}

void ProjectilePoolSystem::Start() {
    BuildPools();
}

// Walks the listed enum values rather than the templates, so a kind with no template gets no pool
// and its shots are logged as errors. A kind that already has a pool is passed over, because
// BuildPool would replace that pool.
void ProjectilePoolSystem::BuildPools() {
    for (const EnumNameEntry<WeaponProjectileType>& entry : EnumNames<WeaponProjectileType>::entries) {
        if (const engine::Prefab* const prefab = weaponTemplates_.Find(entry.value);
            prefab != nullptr && !weaponPools_.contains(entry.value)) {
            BuildPool(entry.value, *prefab, weaponPools_);
        }
    }
    for (const EnumNameEntry<EnemyProjectileType>& entry : EnumNames<EnemyProjectileType>::entries) {
        if (const engine::Prefab* const prefab = enemyTemplates_.Find(entry.value);
            prefab != nullptr && !enemyPools_.contains(entry.value)) {
            BuildPool(entry.value, *prefab, enemyPools_);
        }
    }
}

// Puts a new pool under the key, replacing one already there, so callers check for the key first.
// No projectile is made here; the pool is only given the function that makes one.
template <class T, class Key>
void ProjectilePoolSystem::BuildPool(Key key, const engine::Prefab& prefab, Pools<T, Key>& pools) {
    typename LivePool<T>::Actions actions;
    // The prefab is captured by value because this function outlives the call, and the reference
    // may belong to a passing event. Capturing this is fine as the pools are members of the
    // system.
    actions.create = [this, prefab]() -> T* {
        // The parent is looked up at each creation, so a spawn object that is gone by then just
        // leaves the new projectile without a parent.
        engine::GameObject* const parent = spawnObject_.Get();
        engine::GameObject& made =
            GetWorld().Instantiate(prefab, parent != nullptr ? &parent->GetTransform() : nullptr);
        T* const item = made.GetComponent<T>();
        // An object without the projectile component could never be handed out or returned, so it
        // is destroyed at once instead of staying in the world. The caller then gets nullptr,
        // which is why the spawn methods test what they take.
        if (item == nullptr) {
            engine::Log::Error("The projectile template " + prefab.Name() + " has no projectile component.");
            GetWorld().Destroy(made);
        }
        return item;
    };
    pools[key] = std::make_unique<LivePool<T>>(std::move(actions));
}

// Sums the live counts over all kinds in one map; a map without pools gives 0.
template <class T, class Key> std::size_t ProjectilePoolSystem::LiveCount(const Pools<T, Key>& pools) {
    std::size_t count = 0;
    for (const auto& [key, pool] : pools) {
        count += pool->LiveCount();
    }
    return count;
}

std::size_t ProjectilePoolSystem::SpawnedBulletCount() const {
    return LiveCount(weaponPools_);
}

std::size_t ProjectilePoolSystem::SpawnedEnemyProjectileCount() const {
    // Enemy projectiles live in two maps, by enum kind and by string kind, and both count here.
    return LiveCount(enemyPools_) + LiveCount(definedPools_);
}

void ProjectilePoolSystem::SpawnProjectile(const void* /*sender*/, const EventFireProjectileConfig& e) {
    if (!e.Weapon) {
        engine::Log::Error("A shot without a weapon config fires nothing.");
        return;
    }
    // The bullet kind comes from the weapon asset's name, so renaming an asset can send its shots
    // to another pool or to none.
    const WeaponProjectileType key = WeaponProjectileTypeFromAssetName(e.Weapon->Name());
    const auto found = weaponPools_.find(key);
    if (found == weaponPools_.end()) {
        engine::Log::Error(WeaponProjectileTypeName(key) + " isn't inside the pools dict!");
        return;
    }
    ProjectileController* const bullet = found->second->Get();
    if (bullet == nullptr) {
        return;
    }
    // Rolled only once a bullet is in hand, so a shot that fails above uses up no random numbers.
    const AttackStats stats = ConstructAttackStats(*e.Weapon, e.WeaponDamage, GetWorld().Rng());
    // The third argument is the inverse of SpawnedByOriginal: it is true for a shot that does not
    // come from the original.
    bullet->SetStats(e.Direction.XY(), e.Weapon->ProjectileSpeed(), !e.SpawnedByOriginal, stats.damage,
                     stats.isCrit, stats.isKnockBack);
    bullet->ChangeFakeBullet(e.FakeBullet);
    bullet->GetTransform().SetPositionAndRotation(e.StartPoint, e.Rotation);
    // Published last, so listeners see a bullet that already has its stats, position and rotation.
    // Shots not spawned by the original are not announced.
    if (e.SpawnedByOriginal) {
        PubSubService::Publish(HeroProjectileSpawnEvent(*bullet, e.OuterSpawnBy));
    }
}

// Shared lookup for the kinds listed in the enum. A nullptr means either that the kind has no
// pool, which is logged here, or that the pool gave no object, so callers must test the result.
EnemyProjectileBase* ProjectilePoolSystem::TakeEnemyProjectile(EnemyProjectileType type) {
    const auto found = enemyPools_.find(type);
    if (found == enemyPools_.end()) {
        engine::Log::Error("No pool of enemy projectiles " + KindName(type) + ".");
        return nullptr;
    }
    return found->second->Get();
}

void ProjectilePoolSystem::SpawnArtyProjectile(const void* /*sender*/, const ArtyShootEventConfig& e) {
    if (EnemyProjectileBase* const p =
            TakeEnemyProjectile(e.IsElite ? EnemyProjectileType::ArtyElite : EnemyProjectileType::Arty)) {
        // Placed before it is shot, so ShootProjectile already finds the projectile at its start
        // point. The other enemy spawn methods keep the same order.
        p->GetTransform().SetPositionAndRotation(e.StartPoint, e.Rotation);
        p->ShootProjectile(e.Direction.XY());
    }
}

void ProjectilePoolSystem::SpawnCraigProjectile(const void* /*sender*/, const CraigShootEventConfig& e) {
    // Elite and ordinary shooters draw from separate pools, so each needs its own template.
    if (EnemyProjectileBase* const p =
            TakeEnemyProjectile(e.IsElite ? EnemyProjectileType::CraigElite : EnemyProjectileType::Craig)) {
        p->GetTransform().SetPositionAndRotation(e.StartPoint, e.Rotation);
        p->ShootProjectile(e.Direction.XY());
    }
}

void ProjectilePoolSystem::SpawnPolicemanProjectile(const void* /*sender*/,
                                                    const PolicemanShootEventConfig& e) {
    if (EnemyProjectileBase* const p = TakeEnemyProjectile(EnemyProjectileType::Policeman)) {
        // Only the position is set; the rotation stays as the pooled object has it.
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

void ProjectilePoolSystem::SpawnDefinedProjectile(const void* /*sender*/, const DefinedShootEventConfig& e) {
    if (!e.Projectile) {
        engine::Log::Error("A shot of " + e.Kind + " without its template fires nothing.");
        return;
    }
    // The first shot of a kind fixes its template. A later shot with the same Kind but another
    // Projectile still draws from the pool built for the first.
    auto found = definedPools_.find(e.Kind);
    if (found == definedPools_.end()) {
        BuildPool(e.Kind, *e.Projectile, definedPools_);
        // BuildPool returns nothing, so the new entry is looked up again; it is sure to be there.
        found = definedPools_.find(e.Kind);
    }
    if (EnemyProjectileBase* const p = found->second->Get()) {
        p->GetTransform().SetPositionAndRotation(e.StartPoint, e.Rotation);
        p->ShootProjectile(e.Direction.XY());
    }
}

EnemyProjectileBase* ProjectilePoolSystem::SpawnHimeraProjectile(EnemyProjectileType projectileSpecification,
                                                                 engine::Vector3 pos, engine::Vector3 dir,
                                                                 engine::Quaternion rot) {
    // The projectile is returned already shot, so the boss can keep hold of it; nullptr means
    // nothing was fired.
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
        // Takes no rotation, unlike the Himera request, and leaves the object's own untouched.
        p->GetTransform().SetPosition(pos);
        p->ShootProjectile(dir.XY());
    }
    return p;
}

void ProjectilePoolSystem::SpawnLandingProjectile(EnemyProjectileType landingSpecification,
                                                  engine::Vector3 pos) {
    if (EnemyProjectileBase* const p = TakeEnemyProjectile(landingSpecification)) {
        p->GetTransform().SetPosition(pos);
        // A zero direction is passed because a landing projectile is given only a place and no
        // heading.
        p->ShootProjectile(engine::Vector2::Zero());
    }
}

void ProjectilePoolSystem::SpawnMassBossZone(engine::Vector3 pos) {
    SpawnLandingProjectile(EnemyProjectileType::MassBoss, pos);
}

void ProjectilePoolSystem::ClearEnemyPoolManually(EnemyProjectileType enemyProjectileType) {
    // A kind without a pool is ignored without a log entry, unlike in the spawn methods. The pool
    // itself stays in the map and can serve later shots.
    if (const auto found = enemyPools_.find(enemyProjectileType); found != enemyPools_.end()) {
        found->second->Clear();
    }
}

void ProjectilePoolSystem::OnGameFinished() {
    // Each return takes its object out of its pool's live list, so walk a copy.
    for (auto& [type, pool] : weaponPools_) {
        for (ProjectileController* const bullet : pool->Live()) {
            bullet->ReturnProjectileToPool();
        }
    }
    // The enum kinds and the string kinds are separate maps, so each needs its own pass; a new map
    // of pools would need one here and another among the clears below.
    for (auto& [type, pool] : enemyPools_) {
        for (EnemyProjectileBase* const projectile : pool->Live()) {
            projectile->ReturnProjectileToPool();
        }
    }
    for (auto& [kind, pool] : definedPools_) {
        for (EnemyProjectileBase* const projectile : pool->Live()) {
            projectile->ReturnProjectileToPool();
        }
    }
    // Clearing waits until everything is back, since only idle objects are destroyed and a
    // projectile still out would survive into the next run. The emptied pools stay in their maps,
    // so the next run's shots refill them without another BuildPools.
    for (auto& [type, pool] : weaponPools_) {
        pool->Clear();
    }
    for (auto& [type, pool] : enemyPools_) {
        pool->Clear();
    }
    for (auto& [kind, pool] : definedPools_) {
        pool->Clear();
    }
}

// Gives 0 both for a kind without a pool and for a pool with nothing idle; HasPool tells the two
// apart.
std::size_t ProjectilePoolSystem::IdleCount(WeaponProjectileType type) const {
    const auto found = weaponPools_.find(type);
    return found != weaponPools_.end() ? found->second->CountInactive() : 0;
}

std::size_t ProjectilePoolSystem::IdleCount(EnemyProjectileType type) const {
    const auto found = enemyPools_.find(type);
    return found != enemyPools_.end() ? found->second->CountInactive() : 0;
}

// A kind that has not been fired yet has no pool and so gives 0.
std::size_t ProjectilePoolSystem::DefinedIdleCount(const std::string& kind) const {
    const auto found = definedPools_.find(kind);
    return found != definedPools_.end() ? found->second->CountInactive() : 0;
}

} // namespace vexium
