/*
 * Hands out pooled pickups and puts them where the run's events or other systems ask for them.
 * Start builds the pools and then registers with the loot spawn service; a spawn request takes a
 * pickup from its pool, places it and sets its amount, and does nothing when the pool or pickup is
 * absent. Game start caches the location and stats from the run context and may start the chest
 * timer; game finish stops that timer, sends tracked pickups back and empties some pools.
 * Experience orbs come from a separate service and share the same drop positions.
 */
#include "rewards/DroppableSpawnSystem.h"

#include "core/services/ServicesContainer.h"
#include "core/utilities/ListExtension.h"
#include "enemies/EnemyController.h"
#include "enemies/shared/LocationConfigSO.h"
#include "enemies/shared/LocationController.h"
#include "enemies/shared/SpawnPoint.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "flow/playback/AudioManager.h"
#include "flow/run/GameMode.h"
#include "flow/run/GameplayStatsController.h"
#include "flow/run/RunLifecycle.h"
#include "rewards/AugmentCounterForCraft.h"
#include "rewards/DroppableCollectorService.h"
#include "rewards/ExperienceSpawnService.h"
#include "rewards/LootSpawnService.h"

#include <algorithm>
#include <string>

namespace vexium {

namespace {

engine::Vector3 Flat(engine::Vector2 position) {
    return engine::Vector3{position.x, position.y, 0.0f};
}

// Resets the whole pose, because a reused pickup still has the position and rotation of its last
// life. Depth is set to 0.
template <class T> void Place(T& droppable, engine::Vector2 position) {
    droppable.GetTransform().SetPositionAndRotation(Flat(position), engine::Quaternion::Identity());
}

// The pools are null until Start has built them, so a clean-up before that has nothing to do.
template <class T> void ClearPool(const std::unique_ptr<DroppablePool<T>>& pool) {
    if (pool) {
        pool->Clear();
    }
}

template <class T> std::vector<T*> OutOf(const std::unique_ptr<DroppablePool<T>>& pool) {
    return pool ? pool->Out() : std::vector<T*>{};
}

} // namespace

void DroppableSpawnSystem::Start() {
    droppableCollectorService_ = ServicesContainer::GetService<DroppableCollectorService>();
    experienceSpawnService_ = ServicesContainer::GetService<ExperienceSpawnService>();
    if (ExperienceSpawnService* const experience = experienceSpawnService_.Get()) {
        // The experience service gets the same parent object as the pools built below.
        if (engine::GameObject* const parent = spawnTransform_.Get()) {
            experience->ConnectSpawnPoint(*parent);
        }
    }
    BuildPools();
    // Connecting comes last: once the service knows this system it can send spawn requests, and
    // these are dropped while the pools are null.
    if (LootSpawnService* const lootSpawn = ServicesContainer::GetService<LootSpawnService>()) {
        lootSpawn->ConnectDroppableSpawnSystem(*this);
    }
}

// Pools whose pickups are announced to the collector service when taken. The service is looked up
// at each take, so without one the pickup still comes out, just unannounced. The hook captures
// this system, which is sound because the system owns the pool.
template <class T>
std::unique_ptr<DroppablePool<T>> DroppableSpawnSystem::CollectablePool(const engine::Prefab& prefab) {
    typename DroppablePool<T>::Hooks hooks;
    hooks.onGet = [this](T& droppable) {
        if (DroppableCollectorService* const collector = droppableCollectorService_.Get()) {
            collector->HandleDroppableSpawn(droppable);
        }
    };
    return std::make_unique<DroppablePool<T>>(GetWorld(), prefab, spawnTransform_, std::move(hooks));
}

// Pools whose pickups this system tracks itself, so that the end of a run can send them home. Each
// entry pairs a Ref, which tells whether the object still exists, with an IDroppable pointer,
// which lets one loop release pickups of different types.
template <class T>
std::unique_ptr<DroppablePool<T>> DroppableSpawnSystem::PlainPool(const engine::Prefab& prefab) {
    typename DroppablePool<T>::Hooks hooks;
    hooks.onGet = [this](T& droppable) {
        spawnedDroppables_.emplace_back(engine::Ref<engine::Component>(droppable), &droppable);
    };
    hooks.onRelease = [this](T& droppable) {
        // Besides the returned pickup, this sweeps out entries whose object has been destroyed, so
        // the list does not gather dead pointers.
        std::erase_if(spawnedDroppables_, [&droppable](const auto& spawned) {
            return spawned.first.Get() == nullptr || spawned.second == &droppable;
        });
    };
    return std::make_unique<DroppablePool<T>>(GetWorld(), prefab, spawnTransform_, std::move(hooks));
}

// Chests and lucky cases are tracked here; the other five kinds go through the collector.
void DroppableSpawnSystem::BuildPools() {
    chestDroppablePool_ = PlainPool<ChestDroppable>(templates_.chest);
    coinDroppablePool_ = CollectablePool<CoinDroppable>(templates_.coin);
    healthDroppablePool_ = CollectablePool<HealthDroppable>(templates_.health);
    shardDroppablePool_ = CollectablePool<ShardDroppable>(templates_.shard);
    vexiumDroppablePool_ = CollectablePool<VexiumDroppable>(templates_.vexium);
    luckyTrainCaseDroppablePool_ = PlainPool<LuckyTrainCaseControlDroppable>(templates_.luckyTrainCase);
    magnetDroppablePool_ = CollectablePool<MagnetDroppable>(templates_.magnet);
}

void DroppableSpawnSystem::OnEnable() {
    RunLifecycle::Current().GameStartEvent.AddListener(this, &DroppableSpawnSystem::OnGameStart);
    RunLifecycle::Current().GameFinishedEvent.AddListener(this, &DroppableSpawnSystem::OnGameFinished);
    // A channel has to be set before this point, as one that is null here gets no listener.
    if (enemyDied_) {
        enemyDied_->event.AddListener(this, &DroppableSpawnSystem::EnemyDied);
    }
    if (chestBreak_) {
        chestBreak_->event.AddListener(this, &DroppableSpawnSystem::ChestBreak);
    }
}

// Mirrors OnEnable, so that switching off and on again does not leave a listener registered twice.
void DroppableSpawnSystem::OnDisable() {
    RunLifecycle::Current().GameStartEvent.RemoveListener(this, &DroppableSpawnSystem::OnGameStart);
    RunLifecycle::Current().GameFinishedEvent.RemoveListener(this, &DroppableSpawnSystem::OnGameFinished);
    if (enemyDied_) {
        enemyDied_->event.RemoveListener(this, &DroppableSpawnSystem::EnemyDied);
    }
    if (chestBreak_) {
        chestBreak_->event.RemoveListener(this, &DroppableSpawnSystem::ChestBreak);
    }
}

// Takes fresh references for this run. Without a run context or location they become null: chests
// then find no usable point, and orbs get no drop bonus.
void DroppableSpawnSystem::OnGameStart() {
    const RunContext* const run = run_.get();
    const LocationController* const location = run != nullptr ? run->location.Get() : nullptr;
    locationConfig_ = location != nullptr ? location->locationConfig : nullptr;
    spawnAreaCollider_ = location != nullptr ? location->enemySpawnArea.Get() : nullptr;
    statsController_ = run != nullptr ? run->stats.Get() : nullptr;
    // A timer still running from an earlier start is stopped first; otherwise two would run and
    // chests would come twice as often.
    StopRoutine(chestSpawnRoutine_);
    chestSpawnRoutine_ = {};
    if (RunLifecycle::Current().gameMode == GameMode::Common) {
        chestSpawnRoutine_ = StartRoutine(SpawnChestRoutine());
    }
}

// Tracked pickups are released before the pools are cleared, so chests still standing are back
// among the idle ones when their pool is emptied.
void DroppableSpawnSystem::OnGameFinished() {
    StopRoutine(chestSpawnRoutine_);
    chestSpawnRoutine_ = {};
    // Loops over a copy, because a release can run the pool's hook, which erases from
    // spawnedDroppables_ and would invalidate the loop's iterators.
    const auto spawned = spawnedDroppables_;
    for (const auto& [owner, droppable] : spawned) {
        // The Ref is tested before the raw pointer is used, since the pointer dangles once its
        // object is destroyed.
        if (owner.Get() != nullptr) {
            droppable->ForceReleaseDroppable();
        }
    }
    spawnedDroppables_.clear();
    if (ExperienceSpawnService* const experience = experienceSpawnService_.Get()) {
        experience->ClearExperiencePools();
    }
    // Shards and Vexium keep their idle pickups from run to run.
    ClearPool(chestDroppablePool_);
    ClearPool(coinDroppablePool_);
    ClearPool(healthDroppablePool_);
    ClearPool(magnetDroppablePool_);
}

// The orb's size comes from the event, not from the enemy, so a death still pays out when the
// enemy object is already gone; the orb then lies at the world origin.
void DroppableSpawnSystem::EnemyDied(const void* /*sender*/, const EventEnemyDiedConfig& e) {
    const EnemyController* const enemy = e.Obj.Get();
    const engine::Vector3 at = enemy != nullptr ? enemy->GetTransform().Position() : engine::Vector3{};
    SpawnXp(engine::Vector2{at.x, at.y}, e.ExperienceLootType);
}

void DroppableSpawnSystem::ChestBreak(const void* /*sender*/, const engine::Ref<engine::GameObject>& chest) {
    const engine::GameObject* const broken = chest.Get();
    const engine::Vector3 p = broken != nullptr ? broken->GetTransform().Position() : engine::Vector3{};
    if (CoinDroppable* const coin = coinDroppablePool_ ? coinDroppablePool_->Get() : nullptr) {
        coin->GetTransform().SetPositionAndRotation(p, engine::Quaternion::Identity());
        coin->Jump(engine::Vector3{p.x - ChestHopOffset, p.y, p.z}, CoinDroppable::HopPower, 1,
                   CoinDroppable::HopSeconds);
    }
    if (ShardDroppable* const shard = shardDroppablePool_ ? shardDroppablePool_->Get() : nullptr) {
        shard->GetTransform().SetPositionAndRotation(p, engine::Quaternion::Identity());
        shard->Jump(engine::Vector3{p.x + ChestHopOffset, p.y, p.z}, ShardDroppable::HopPower, 1,
                    ShardDroppable::HopSeconds);
        shard->UpdateShard(1);
    }
}

// Waits before spawning, so the first chest comes one interval after the start. The interval is
// read anew each round, from a default-made ChestDroppableSO when none was set.
engine::Routine DroppableSpawnSystem::SpawnChestRoutine() {
    while (IsActiveAndEnabled()) {
        co_await engine::WaitForSeconds(chestDroppableSO_ ? chestDroppableSO_->SpawnInterval()
                                                          : ChestDroppableSO().SpawnInterval());
        SpawnChest();
    }
}

// Gathers the location's spawn points that still exist and are usable within the spawn area, then
// picks one at random. Without a location or area the list stays empty and the fallback applies.
void DroppableSpawnSystem::SpawnChest() {
    std::vector<engine::Ref<SpawnPoint>> candidates;
    const engine::Collider2D* const area = spawnAreaCollider_.Get();
    if (locationConfig_ && area != nullptr) {
        for (const engine::Ref<SpawnPoint>& point : locationConfig_->spawnPoints) {
            if (const SpawnPoint* const live = point.Get(); live != nullptr && live->IsUsable(*area)) {
                candidates.push_back(point);
            }
        }
    }
    engine::Ref<SpawnPoint> chosen;
    if (!candidates.empty()) {
        chosen = ListExtension::GetRandom(candidates, false, GetWorld().Rng());
    } else {
        // The timer goes on: this chest comes at the location's centre instead.
        chosen = locationConfig_ ? locationConfig_->centerSpawnPoint : nullptr;
        engine::Log::Warning("Chests: no spawn point lies in the spawn area; the chest comes at the centre");
    }
    const SpawnPoint* const point = chosen.Get();
    // With no centre point either, this round brings no chest; the timer routine is not affected.
    if (point == nullptr || !chestDroppablePool_) {
        return;
    }
    if (ChestDroppable* const chest = chestDroppablePool_->Get()) {
        chest->GetTransform().SetPositionAndRotation(point->GetTransform().Position(),
                                                     engine::Quaternion::Identity());
        // The sound plays after a chest was really obtained and placed, so a failed round stays
        // silent.
        if (AudioManager* const audio = AudioManager::I()) {
            audio->ShopAppearFX();
        }
    }
}

// The service splits the amount into orbs and writes them to a member list, whose storage is
// reused between calls. Everything in that list is placed and given a value, so it must hold just
// this call's orbs. No drop bonus is added here, unlike in the overload that takes a size.
void DroppableSpawnSystem::SpawnXp(engine::Vector2 position, int xpAmount, bool hasJump) {
    ExperienceSpawnService* const experience = experienceSpawnService_.Get();
    if (experience == nullptr) {
        return;
    }
    experience->GetExperienceNonAlloc(xpAmount, xpDroppablesCacheList_);
    for (XpDroppable* const orb : xpDroppablesCacheList_) {
        Place(*orb, position);
        orb->SetRewardXp(static_cast<float>(experience->GetExperienceValue(orb->ExpLootType())));
        if (hasJump) {
            // A reused orb may still carry the hop of its last life.
            GetWorld().Tweens().KillAll(&orb->GetTransform());
            // The jump's target is the orb's own position, so it rises and lands where it started,
            // with the coin's hop power and time.
            engine::TweenJump(orb->GetTransform(), Flat(position), CoinDroppable::HopPower, 1,
                              CoinDroppable::HopSeconds);
        }
    }
}

void DroppableSpawnSystem::SpawnXp(engine::Vector2 position, ExperienceLootType type) {
    ExperienceSpawnService* const experience = experienceSpawnService_.Get();
    XpDroppable* const orb = experience != nullptr ? experience->GetExperience(type) : nullptr;
    if (orb == nullptr) {
        return;
    }
    Place(*orb, position);
    const float value = static_cast<float>(experience->GetExperienceValue(type));
    const GameplayStatsController* const stats = statsController_.Get();
    const float xpDrop = stats != nullptr ? stats->xpDrop : 0.0f;
    // The bonus is a percentage: a value of 10 with xpDrop at 25 gives 10 + 10 / 100 * 25 = 12.5.
    // Without stats the bonus is 0 and the orb keeps its plain value. The value is a float
    // already, so the division keeps its fraction.
    orb->SetRewardXp(value + value / 100.0f * xpDrop);
}

// One coin pickup carries the whole amount: 5 coins are one pickup set to 5. It is placed before
// it hops, so that the hop belongs to the new spot.
void DroppableSpawnSystem::SpawnCoin(engine::Vector2 position, int coinsAmount) {
    CoinDroppable* const coin = coinDroppablePool_ ? coinDroppablePool_->Get() : nullptr;
    if (coin == nullptr) {
        return;
    }
    Place(*coin, position);
    coin->SetCoinsAmount(coinsAmount);
    coin->HopInPlace();
}

// Also a single pickup for the whole amount, but it lies still instead of hopping.
void DroppableSpawnSystem::SpawnVexium(engine::Vector2 position, int vexiumAmount) {
    VexiumDroppable* const vexium = vexiumDroppablePool_ ? vexiumDroppablePool_->Get() : nullptr;
    if (vexium == nullptr) {
        return;
    }
    Place(*vexium, position);
    vexium->UpdateVexium(vexiumAmount);
}

// The amount is written on one shard pickup, replacing what a reused one held from its last life.
void DroppableSpawnSystem::SpawnShards(engine::Vector2 position, int shardsAmount) {
    ShardDroppable* const shard = shardDroppablePool_ ? shardDroppablePool_->Get() : nullptr;
    if (shard == nullptr) {
        return;
    }
    Place(*shard, position);
    shard->UpdateShard(shardsAmount);
    shard->HopInPlace();
}

// Asks for the possible augments before touching the pool, so no case is taken out and left
// unplaced when there is nothing to win.
void DroppableSpawnSystem::SpawnLuckyTrainCase(engine::Vector2 position, int augmentsToGet) {
    AugmentCounterForCraft* const counter = ServicesContainer::GetService<AugmentCounterForCraft>();
    if (counter == nullptr || !luckyTrainCaseDroppablePool_) {
        return;
    }
    const std::vector<AugmentType> offers = counter->GetAugmentsForCraft(augmentsToGet);
    // Stops when every offer is None, and also when the list is empty, since all_of is true for an
    // empty range. One real offer among several None entries is enough to drop the case.
    if (std::all_of(offers.begin(), offers.end(),
                    [](AugmentType offer) { return offer == AugmentType::None; })) {
        return;
    }
    LuckyTrainCaseControlDroppable* const luckyCase = luckyTrainCaseDroppablePool_->Get();
    if (luckyCase == nullptr) {
        return;
    }
    // The case receives the number of prizes, not the offers drawn above, which serve here just as
    // a test.
    luckyCase->InitializeTrainCase(bigLuckyCase_.Get(), augmentsToGet);
    Place(*luckyCase, position);
    // Ends movement left on a reused case, which would otherwise pull against the new hop.
    GetWorld().Tweens().KillAll(&luckyCase->GetTransform());
    luckyCase->HopInPlace();
}

void DroppableSpawnSystem::SpawnHealth(engine::Vector2 position, int healAmount) {
    HealthDroppable* const health = healthDroppablePool_ ? healthDroppablePool_->Get() : nullptr;
    if (health == nullptr) {
        return;
    }
    health->SetHealAmount(healAmount);
    Place(*health, position);
}

// A magnet has no amount to set, so placing it is all that is needed.
void DroppableSpawnSystem::SpawnMagnet(engine::Vector2 position) {
    MagnetDroppable* const magnet = magnetDroppablePool_ ? magnetDroppablePool_->Get() : nullptr;
    if (magnet != nullptr) {
        Place(*magnet, position);
    }
}

// This and the getters below return a list of raw pointers, empty before the pools exist. They
// suit immediate use, as clearing a pool or releasing a pickup can make them outdated.
std::vector<ChestDroppable*> DroppableSpawnSystem::ChestsOut() const {
    return OutOf(chestDroppablePool_);
}
std::vector<CoinDroppable*> DroppableSpawnSystem::CoinsOut() const {
    return OutOf(coinDroppablePool_);
}
std::vector<ShardDroppable*> DroppableSpawnSystem::ShardsOut() const {
    return OutOf(shardDroppablePool_);
}
std::vector<HealthDroppable*> DroppableSpawnSystem::HealthOut() const {
    return OutOf(healthDroppablePool_);
}
std::vector<MagnetDroppable*> DroppableSpawnSystem::MagnetsOut() const {
    return OutOf(magnetDroppablePool_);
}
std::vector<VexiumDroppable*> DroppableSpawnSystem::VexiumOut() const {
    return OutOf(vexiumDroppablePool_);
}
std::vector<LuckyTrainCaseControlDroppable*> DroppableSpawnSystem::LuckyCasesOut() const {
    return OutOf(luckyTrainCaseDroppablePool_);
}
// Counts chests waiting in the pool, not those in the world; 0 before the pool is built.
std::size_t DroppableSpawnSystem::IdleChests() const {
    return chestDroppablePool_ ? chestDroppablePool_->CountInactive() : 0;
}
std::size_t DroppableSpawnSystem::IdleCoins() const {
    return coinDroppablePool_ ? coinDroppablePool_->CountInactive() : 0;
}

} // namespace vexium
