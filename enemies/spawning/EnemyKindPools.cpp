/*
 * Builds the spawner's pools and moves marks, enemies and puddles through them. A released mark
 * spawns its enemy where it stood. Taking an enemy lists it and publishes its event from the
 * pool's callback; only then does it get its config, its place and its modifiers. Releasing it
 * drops it from the list, runs its kind's hook and publishes again. InitializePool has to run
 * first: before it, mark and puddle requests do nothing and enemy requests log an error.
 */
#include "enemies/spawning/EnemySpawnSystem.h"

#include "core/events/PubSubService.h"
#include "core/services/ServicesContainer.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/events/EnemyReleasedEvent.h"
#include "enemies/events/EnemySpawnedEvent.h"
#include "enemies/spawning/EnemiesSpawnSystemDistributionService.h"
#include "enemies/spawning/SpawnedEnemyLists.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Log.h"

#include <string>

// The spawner's pools: marks, puddles and one pool a kind, made from the kinds' pool rows, and
// what takes from them and sends back to them.

namespace vexium {

using spawned_enemies::Forget;
using spawned_enemies::LiveCopy;
using spawned_enemies::Place;

EnemySpawnSystem::EnemySpawnSystem() = default;
EnemySpawnSystem::~EnemySpawnSystem() = default;

// Makes one object for a pool, under the spawn transform when that is alive. The result is null
// for an invalid prefab or for one without the wanted component; in the second case the new object
// is destroyed so that it does not stay in the world.
template <class T> T* EnemySpawnSystem::MakeFrom(const engine::Prefab& prefab) {
    if (!prefab.IsValid()) {
        return nullptr;
    }
    engine::GameObject* const parent = spawnTransform_.Get();
    engine::GameObject& made =
        GetWorld().Instantiate(prefab, parent != nullptr ? &parent->GetTransform() : nullptr);
    T* const item = made.GetComponent<T>();
    if (item == nullptr) {
        engine::Log::Error("The template " + prefab.Name() + " lacks the part its pool hands out.");
        GetWorld().Destroy(made);
    }
    return item;
}

void EnemySpawnSystem::InitializePool() {
    // Building again would replace pools whose objects may still be out and reset the counts that
    // follow them.
    if (poolsBuilt_) {
        return;
    }
    poolsBuilt_ = true;
    enemiesSpawnSystemDistributionService_ =
        ServicesContainer::GetService<EnemiesSpawnSystemDistributionService>();
    // Gives each kind an empty list and a zero count, even one whose template turns out to be
    // missing below.
    for (const EnemyPoolRow& row : poolRows_) {
        enemiesSpawnedCaches_[row.kind].clear();
        enemiesInSpawnPrepareDict_[row.kind] = 0;
    }
    CreateMarkPool();
    puddlePool_ = CreatePuddlePool(puddleTemplate_);
    megaPuddlePool_ = CreatePuddlePool(megaPuddleTemplate_);
    for (const EnemyPoolRow& row : poolRows_) {
        CreateEnemyPool(row);
    }
}

void EnemySpawnSystem::CreateMarkPool() {
    LivePool<EnemySpawnMark>::Actions marks;
    marks.create = [this] { return MakeFrom<EnemySpawnMark>(spawnMarkTemplate_); };
    // The release callback does not lower this count, so it carries over to the enemy that follows
    // the mark. DividorTaken adds one more for a dividing kind, which is why the end of such a
    // family takes one off.
    marks.onGet = [this](EnemySpawnMark&) { ++onScreen_; };
    marks.onReleased = [this](EnemySpawnMark& mark) {
        // A mark taken back at the end of a run leaves no enemy behind.
        if (!gameOver_) {
            // The true argument makes SpawnEnemy lower the count that SpawnEnemyMark raised for
            // this mark.
            SpawnEnemy(mark.AttachedEnemyConfig(), mark.EnemyParamsModifiers(),
                       mark.GetTransform().Position().XY(), true);
        }
    };
    spawnMarkPool_ = std::make_unique<LivePool<EnemySpawnMark>>(std::move(marks));
}

std::unique_ptr<LivePool<Puddle>> EnemySpawnSystem::CreatePuddlePool(const engine::Prefab& prefab) {
    LivePool<Puddle>::Actions puddles;
    // The prefab is captured by reference, so it must outlive the pool. Both callers pass a member
    // of the spawner.
    puddles.create = [this, &prefab] { return MakeFrom<Puddle>(prefab); };
    return std::make_unique<LivePool<Puddle>>(std::move(puddles));
}

void EnemySpawnSystem::CreateEnemyPool(const EnemyPoolRow& row) {
    // The template is looked up by templateKind but the pool is stored under kind, so several
    // kinds can share one template.
    const engine::Prefab* const prefab = GetEnemyTemplate(row.templateKind);
    if (prefab == nullptr) {
        engine::Log::Error("There is no template of " + EnumExtensions::NameOf(row.templateKind) +
                           " for the pool of " + EnumExtensions::NameOf(row.kind) + ".");
        return;
    }
    // The entry is added only once the template is found, so GetEnemyFromPool can use the pool of
    // any entry it finds without a null check.
    EnemyKindPool& kind = enemiesPoolsDict_[row.kind];
    // A mega puddler brings its puddle to where it appears, not to where its object last stood.
    kind.onPlaced = row.onGet == EnemyPoolHook::MegaPuddleOnSpawn ? row.onGet : EnemyPoolHook::None;
    LivePool<EnemyController>::Actions actions;
    // This prefab is captured by value, so later creation does not depend on the pointer returned
    // by the lookup.
    actions.create = [this, prefab = *prefab] { return MakeFrom<EnemyController>(prefab); };
    actions.onGet = [this, type = row.kind, hook = row.onGet](EnemyController& enemy) {
        // Filed under the kind the enemy itself reports, not the row's. The release callback looks
        // under the same key, so the kind must not change while the enemy is out.
        enemiesSpawnedCaches_[enemy.AttachedEnemyType()].emplace_back(&enemy);
        if (hook == EnemyPoolHook::Dividor) {
            // RunHook ignores the Dividor hook because the family's counting needs the row's kind,
            // which RunHook is not given.
            DividorTaken(type);
        } else if (hook != EnemyPoolHook::MegaPuddleOnSpawn) {
            RunHook(hook, enemy);
        }
        PubSubService::Publish(EnemySpawnedEvent(enemy));
    };
    actions.onReleased = [this, type = row.kind, hook = row.onRelease](EnemyController& enemy) {
        // Dropped from the list first, so that the hook and the event's listeners no longer find
        // it among the spawned.
        Forget(enemiesSpawnedCaches_[enemy.AttachedEnemyType()], enemy);
        RunHook(hook, enemy);
        PubSubService::Publish(EnemyReleasedEvent(enemy));
        // The family splits once the dying one has been told gone.
        if (hook == EnemyPoolHook::Dividor) {
            // This may take two copies from this same pool while the release callback is still
            // running.
            DividorReleased(type, enemy);
        }
    };
    kind.pool = std::make_unique<LivePool<EnemyController>>(std::move(actions));
}

void EnemySpawnSystem::RunHook(EnemyPoolHook hook, EnemyController& enemy) {
    switch (hook) {
    case EnemyPoolHook::None:
    case EnemyPoolHook::Dividor:
        return;
    case EnemyPoolHook::Shake:
    case EnemyPoolHook::ShakeWhileSpawnerExists:
        ApplyCameraShake();
        return;
    case EnemyPoolHook::Puddle:
        SpawnPuddle(enemy.GetTransform().Position().XY());
        return;
    case EnemyPoolHook::MegaPuddleOnSpawn:
        SpawnMegaPuddle(enemy.GetTransform().Position().XY());
        return;
    }
}

// Announces an enemy with a mark; the enemy itself comes when the mark is released. Nothing is
// counted when the pool gives no mark.
void EnemySpawnSystem::SpawnEnemyMark(std::shared_ptr<const EnemyConfig> config,
                                      std::shared_ptr<const LocationEnemiesParamsModifiers> multipliers,
                                      engine::Vector3 position) {
    if (config == nullptr || !spawnMarkPool_) {
        return;
    }
    EnemySpawnMark* const mark = spawnMarkPool_->Get();
    if (mark == nullptr) {
        return;
    }
    mark->GetTransform().SetPositionAndRotation(position, engine::Quaternion::Identity());
    // The type has to be read before the next line moves the config away.
    ++enemiesInSpawnPrepareDict_[config->type];
    mark->Enable(std::move(config), std::move(multipliers));
}

void EnemySpawnSystem::SpawnEnemy(std::shared_ptr<const EnemyConfig> config,
                                  std::shared_ptr<const LocationEnemiesParamsModifiers> multipliers,
                                  engine::Vector2 point, bool spawnMarkUsed) {
    if (config == nullptr) {
        return;
    }
    // The count drops even if the pool then gives no enemy, since the mark is gone either way.
    // Copies from a split had no mark and pass false.
    if (spawnMarkUsed) {
        --enemiesInSpawnPrepareDict_[config->type];
    }
    if (EnemyController* const enemy = SpawnEnemyFromPool(config, std::move(multipliers), point)) {
        // Only the dividing kinds hop. It comes after placing, because the jump starts from where
        // the enemy stands.
        HopAfterSpawn(config->type, *enemy, point);
    }
}

EnemyController*
EnemySpawnSystem::SpawnEnemyFromPool(const std::shared_ptr<const EnemyConfig>& config,
                                     std::shared_ptr<const LocationEnemiesParamsModifiers> multipliers,
                                     engine::Vector2 point) {
    EnemyController* const enemy = GetEnemyFromPool(config, point);
    if (enemy != nullptr) {
        enemy->InitializeEnemy(std::move(multipliers));
    }
    return enemy;
}

EnemyController* EnemySpawnSystem::GetEnemyFromPool(const std::shared_ptr<const EnemyConfig>& config,
                                                    engine::Vector2 point) {
    if (config == nullptr) {
        return nullptr;
    }
    const auto found = enemiesPoolsDict_.find(config->type);
    if (found == enemiesPoolsDict_.end()) {
        engine::Log::Error("There is no pool of " + EnumExtensions::NameOf(config->type) + ".");
        return nullptr;
    }
    EnemyController* const enemy = found->second.pool->Get();
    if (enemy == nullptr) {
        return nullptr;
    }
    // The pool's callback has already published EnemySpawnedEvent by this point, so listeners run
    // before the enemy has this config and position.
    if (EnemyDamageable* const damageable = enemy->AttachedEnemyDamageable()) {
        damageable->SetInformation(config, config->isLastBoss);
    }
    Place(enemy->GetTransform(), point);
    // Follows Place because the mega puddle is put at the enemy's current position. For other
    // kinds onPlaced is None and nothing happens.
    RunHook(found->second.onPlaced, *enemy);
    return enemy;
}

void EnemySpawnSystem::SpawnPuddle(engine::Vector2 position) {
    if (Puddle* const puddle = puddlePool_ ? puddlePool_->Get() : nullptr) {
        Place(puddle->GetTransform(), position);
    }
}

void EnemySpawnSystem::SpawnMegaPuddle(engine::Vector2 position) {
    if (Puddle* const puddle = megaPuddlePool_ ? megaPuddlePool_->Get() : nullptr) {
        Place(puddle->GetTransform(), position);
    }
}

void EnemySpawnSystem::ClearEnemiesOnMap(bool includeRareEnemies) {
    for (auto& [kind, spawned] : enemiesSpawnedCaches_) {
        // Loops over a copy, because a death can release the enemy and so change the list being
        // walked.
        for (EnemyController* const enemy : LiveCopy(spawned)) {
            EnemyDamageable* const damageable = enemy->AttachedEnemyDamageable();
            // Bosses and mini-bosses are spared unless includeRareEnemies is set, and an enemy
            // without a damageable part is passed over.
            if (damageable == nullptr || (damageable->BossMiniBossEnemy() && !includeRareEnemies)) {
                continue;
            }
            damageable->ApplyDeath();
        }
    }
}

// Sends every listed enemy back without applying death, bosses included, then empties each list of
// whatever is left.
void EnemySpawnSystem::ClearNonPooledEnemies() {
    for (auto& [kind, spawned] : enemiesSpawnedCaches_) {
        for (EnemyController* const enemy : LiveCopy(spawned)) {
            enemy->ReturnEnemyToPool();
        }
        spawned.clear();
    }
}

void EnemySpawnSystem::ReturnMarksOut() {
    if (spawnMarkPool_) {
        for (EnemySpawnMark* const mark : spawnMarkPool_->Live()) {
            // Releasing runs the mark's callback, which spawns an enemy unless gameOver_ is set.
            // The flag must be set first if none should appear.
            spawnMarkPool_->Release(*mark);
        }
    }
}

void EnemySpawnSystem::ReturnPuddlesOut() {
    for (const std::unique_ptr<LivePool<Puddle>>* const pool : {&puddlePool_, &megaPuddlePool_}) {
        if (*pool) {
            for (Puddle* const puddle : (*pool)->Live()) {
                puddle->ReturnToPool();
            }
        }
    }
}

std::size_t EnemySpawnSystem::PuddlesOut() const {
    return (puddlePool_ ? puddlePool_->LiveCount() : 0) +
           (megaPuddlePool_ ? megaPuddlePool_->LiveCount() : 0);
}

const engine::Prefab* EnemySpawnSystem::GetEnemyTemplate(EnemyType type) const {
    return enemiesTemplates_.Find(type);
}

// No template gives nullopt, while a template without a rank entry gives a default rank, so
// callers can tell an unknown kind from an unranked one.
std::optional<EnemySpawnSystem::EnemyRank> EnemySpawnSystem::GetEnemyRank(EnemyType type) const {
    if (GetEnemyTemplate(type) == nullptr) {
        return std::nullopt;
    }
    const EnemyRank* const rank = enemiesRanks_.Find(type);
    return rank != nullptr ? *rank : EnemyRank{};
}

void EnemySpawnSystem::ApplyCameraShake() {
    if (channels_.cameraShake) {
        // The end of a mini dividing family raises cameraShakeConfig1_ on this same channel
        // instead.
        channels_.cameraShake->RaiseEvent(cameraShakeConfig2_);
    }
}

template <class T>
EnemySpawnSystem::PoolCounts EnemySpawnSystem::CountsOf(const std::unique_ptr<LivePool<T>>& pool) {
    // A pool not yet built reports default counts, so the counters can be asked before
    // InitializePool.
    return pool ? PoolCounts{pool->CountAll(), pool->CountInactive()} : PoolCounts{};
}

EnemySpawnSystem::PoolCounts EnemySpawnSystem::EnemyPoolCounts(EnemyType type) const {
    const auto found = enemiesPoolsDict_.find(type);
    return found != enemiesPoolsDict_.end() ? CountsOf(found->second.pool) : PoolCounts{};
}

EnemySpawnSystem::PoolCounts EnemySpawnSystem::MarkPoolCounts() const {
    return CountsOf(spawnMarkPool_);
}

EnemySpawnSystem::PoolCounts EnemySpawnSystem::PuddlePoolCounts() const {
    return CountsOf(puddlePool_);
}

EnemySpawnSystem::PoolCounts EnemySpawnSystem::MegaPuddlePoolCounts() const {
    return CountsOf(megaPuddlePool_);
}

} // namespace vexium
