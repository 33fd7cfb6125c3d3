#include "enemies/spawning/EnemySpawnSystem.h"

#include "core/events/EventBossSpawned.h"
#include "core/events/PubSubService.h"
#include "core/services/ServicesContainer.h"
#include "core/utilities/CustomUtilities.h"
#include "core/utilities/DebugExtensions.h"
#include "data/hub/DataController.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/events/EnemyReleasedEvent.h"
#include "enemies/events/EnemySpawnedEvent.h"
#include "enemies/shared/AugmentsPhysicsExtensions.h"
#include "enemies/shared/LocationController.h"
#include "enemies/spawning/EnemiesSpawnSystemDistributionService.h"
#include "enemies/spawning/EnemySpawnService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Log.h"
#include "engine/tween/TweenBindings.h"
#include "engine/tween/TweenManager.h"
#include "flow/run/GameplayStatsController.h"
#include "flow/run/RunLifecycle.h"
#include "hero/HeroController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <deque>
#include <string>

namespace vexium {

namespace {

template <class T> void Forget(std::vector<engine::Ref<T>>& out, const T& item) {
    const auto found = std::find_if(out.begin(), out.end(),
                                    [&item](const engine::Ref<T>& ref) { return ref.Get() == &item; });
    if (found != out.end()) {
        out.erase(found);
    }
}

// The objects still alive, so a loop over them survives the loop's own releases.
template <class T> std::vector<T*> LiveCopy(const std::vector<engine::Ref<T>>& out) {
    std::vector<T*> live;
    live.reserve(out.size());
    for (const engine::Ref<T>& ref : out) {
        if (T* const item = ref.Get()) {
            live.push_back(item);
        }
    }
    return live;
}

bool HoldsLastBoss(const WaveConfigs& wave) {
    return std::any_of(wave.enemyConfigs.begin(), wave.enemyConfigs.end(),
                       [](const EnemyConfig& entry) { return entry.isLastBoss; });
}

void Place(engine::Transform& transform, engine::Vector2 point) {
    transform.SetPositionAndRotation({point.x, point.y, 0.0f}, engine::Quaternion::Identity());
}

} // namespace

const std::vector<EnemySpawnSystem::PoolRow>& EnemySpawnSystem::PoolTable() {
    using E = EnemyType;
    using H = PoolHook;
    // The dividing kinds split through their own hooks, which join these rows with the splitting.
    static const std::vector<PoolRow> table = {
        {E::Bluo, E::Bluo, H::Shake, H::Shake},
        {E::BluoBoss, E::BluoBoss, H::None, H::None},
        {E::Dogo, E::Dogo, H::None, H::None},
        {E::Cerbero, E::Cerbero, H::None, H::None},
        {E::CerberoBoss, E::CerberoBoss, H::None, H::None},
        {E::Greno, E::Greno, H::None, H::None},
        {E::Puddler, E::Puddler, H::None, H::Puddle},
        {E::MegaPuddler, E::MegaPuddler, H::MegaPuddleOnSpawn, H::None},
        {E::Arty, E::Arty, H::None, H::None},
        {E::Craig, E::Craig, H::None, H::None},
        {E::BazookaBoss, E::BazookaBoss, H::Shake, H::ShakeWhileSpawnerExists},
        {E::Bobby, E::Bobby, H::None, H::Shake},
        {E::BossChimera, E::BossChimera, H::Shake, H::Shake},
        {E::Tentaticlus, E::Tentaticlus, H::Shake, H::Shake},
        {E::Heady, E::Heady, H::None, H::None},
        {E::DividorBoss, E::DividorBoss, H::None, H::None},
        {E::Pablo, E::Pablo, H::None, H::None},
        {E::GoldenGrenoGold, E::GoldenGrenoGold, H::None, H::Shake},
        {E::GoldenGrenoShards, E::GoldenGrenoShards, H::None, H::Shake},
        {E::GoldenGrenoLuckyTrain, E::GoldenGrenoLuckyTrain, H::None, H::Shake},
        {E::ElitePablo, E::ElitePablo, H::None, H::Shake},
        {E::EliteBluo, E::EliteBluo, H::None, H::Shake},
        {E::EliteArty, E::EliteArty, H::None, H::Shake},
        {E::EliteCraig, E::EliteCraig, H::None, H::Shake},
        {E::MiniBossBazooka, E::MiniBossBazooka, H::None, H::Shake},
        {E::MiniBossHimera, E::MiniBossHimera, H::None, H::Shake},
        {E::MiniBossDividor, E::MiniBossDividor, H::None, H::None},
        {E::MagnetElitePablo, E::ElitePablo, H::None, H::Shake},
        {E::MagnetEliteBluo, E::EliteBluo, H::None, H::Shake},
        {E::MagnetEliteCraig, E::EliteCraig, H::None, H::Shake},
        {E::MagnetEliteArty, E::EliteArty, H::None, H::Shake},
        {E::MagnetMiniBossBazooka, E::MiniBossBazooka, H::None, H::Shake},
        {E::MagnetMiniBossHimera, E::MiniBossHimera, H::None, H::Shake},
        {E::MagnetMiniBossDividor, E::MiniBossDividor, H::None, H::None},
        {E::Charger, E::Charger, H::None, H::None},
        {E::EliteCharger, E::EliteCharger, H::None, H::Shake},
        {E::MagnetEliteCharger, E::EliteCharger, H::None, H::Shake},
        {E::BossVasiliy, E::BossVasiliy, H::None, H::Shake},
        {E::MiniBossVasiliy, E::MiniBossVasiliy, H::None, H::Shake},
        {E::MagnetMiniBossVasiliy, E::MiniBossVasiliy, H::None, H::Shake},
        {E::Farmer, E::Farmer, H::None, H::None},
        {E::EliteFarmer, E::EliteFarmer, H::None, H::Shake},
        {E::MagnetEliteFarmer, E::EliteFarmer, H::None, H::Shake},
        {E::MassBoss, E::MassBoss, H::None, H::Shake},
        {E::Policeman, E::Policeman, H::None, H::None},
        {E::ElitePoliceman, E::ElitePoliceman, H::None, H::Shake},
        {E::MagnetElitePoliceman, E::ElitePoliceman, H::None, H::Shake},
        {E::BossBilly, E::BossBilly, H::None, H::Shake},
        {E::MiniBossBilly, E::MiniBossBilly, H::None, H::Shake},
        {E::Corpo, E::Corpo, H::None, H::None},
        {E::EliteCorpo, E::EliteCorpo, H::None, H::Shake},
        {E::MagnetEliteCorpo, E::EliteCorpo, H::None, H::Shake},
        {E::BossDicker, E::BossDicker, H::None, H::Shake},
        {E::Jellybean, E::Jellybean, H::None, H::None},
        {E::EliteJellyBean, E::EliteJellyBean, H::None, H::None},
        {E::JellyBoss, E::JellyBoss, H::None, H::Shake},
        {E::JellyBeanMiniBoss, E::JellyBeanMiniBoss, H::None, H::Shake},
        {E::BossTreasureHunter, E::BossTreasureHunter, H::None, H::None},
    };
    return table;
}

void EnemySpawnSystem::SetDivisions(int dividorDivision, int maxDivision, int miniBossDivision,
                                    int miniBossMaxDivision) {
    dividorDivision_ = dividorDivision;
    maxDivision_ = maxDivision;
    miniBossDivision_ = miniBossDivision;
    miniBossMaxDivision_ = miniBossMaxDivision;
}

void EnemySpawnSystem::SetSpawnTransform(engine::Transform& spawnTransform) {
    spawnTransform_ = &spawnTransform.GetGameObject();
}

void EnemySpawnSystem::OnEnable() {
    RunLifecycle::Current().GameStartEvent.AddListener(this, &EnemySpawnSystem::GameManager_OnGameStartEvent);
    RunLifecycle::Current().GameFinishedEvent.AddListener(this,
                                                          &EnemySpawnSystem::GameManager_OnGameFinishedEvent);
    if (channels_.enemyDied) {
        channels_.enemyDied->event.AddListener(this, &EnemySpawnSystem::EnemyDied);
    }
}

void EnemySpawnSystem::OnDisable() {
    RunLifecycle::Current().GameStartEvent.RemoveListener(this,
                                                          &EnemySpawnSystem::GameManager_OnGameStartEvent);
    RunLifecycle::Current().GameFinishedEvent.RemoveListener(
        this, &EnemySpawnSystem::GameManager_OnGameFinishedEvent);
    if (channels_.enemyDied) {
        channels_.enemyDied->event.RemoveListener(this, &EnemySpawnSystem::EnemyDied);
    }
}

void EnemySpawnSystem::Start() {
    enemySpawnService_ = ServicesContainer::GetService<EnemySpawnService>();
    restPosition_ = GetTransform().Position();
    InitializePool();
}

void EnemySpawnSystem::FixedUpdate() {
    const RunContext* const run = run_.get();
    if (const HeroController* const hero = run != nullptr ? run->hero.Get() : nullptr) {
        GetTransform().SetPosition(hero->GetTransform().Position());
    }
}

// ---- The run ----

void EnemySpawnSystem::GameManager_OnGameStartEvent() {
    const RunContext* const run = run_.get();
    const LocationController* const location = run != nullptr ? run->location.Get() : nullptr;
    locationConfig_ = location != nullptr ? location->locationConfig : nullptr;
    const GameplayStatsController* const stats = GetComponent<GameplayStatsController>();
    maxEnemiesOnScreenMultiplier_ = stats != nullptr ? stats->enemiesOnScreen : 0.0f;

    currentWaveIndex_ = 0;
    onScreen_ = 0;
    totalEnemiesLeft_ = locationConfig_ != nullptr ? locationConfig_->GetTotalEnemiesCount() : 0;
    gameOver_ = false;

    dividors_.remainingDivision = dividorDivision_;
    dividors_.remainingMiniDivision = miniBossDivision_;
    dividors_.dividorBarValue = 2 * dividorDivision_ + 1;
    dividors_.miniDividorBarValue = 2 * miniBossDivision_ + 1;
    // A run's first dividor is its own: the flag of the last run's dividors does not carry over.
    dividors_.firstDividor = true;
    dividors_.firstMiniDividor = true;

    if (channels_.bossBarEvent) {
        channels_.bossBarEvent->RaiseEvent(BossBarConfig{0.0f, 0.0f});
    }
    if (!poolsBuilt_) {
        InitializePool();
    }
    ClearPrepareToSpawnDict();
    StopWaveRoutine();
    enemySpawnRoutine_ = StartRoutine(SpawnRoutine());
}

void EnemySpawnSystem::GameManager_OnGameFinishedEvent() {
    StopWaveRoutine();
    gameOver_ = true;
    ClearPrepareToSpawnDict();

    // Marks first, so none turns into an enemy of a finished run; then the enemies, whose returns
    // may still leave puddles; the puddles last.
    ReturnMarksOut();
    if (spawnMarkPool_.pool) {
        spawnMarkPool_.pool->Clear();
    }
    ClearNonPooledEnemies();
    for (auto& [kind, pool] : enemiesPoolsDict_) {
        pool.pool->Clear();
    }
    ReturnPuddlesOut();
    for (KindPool<Puddle>* const pool : {&puddlePool_, &megaPuddlePool_}) {
        if (pool->pool) {
            pool->pool->Clear();
        }
    }
    // The spawner followed the hero; the next run's hero is made where the game manager stands.
    GetTransform().SetPosition(restPosition_);
}

void EnemySpawnSystem::StopWaveRoutine() {
    StopRoutine(enemySpawnRoutine_);
    enemySpawnRoutine_ = {};
}

int EnemySpawnSystem::GetMaxEnemiesCalculated(const WaveConfigs& wave) const {
    const float maxEnemyOnScreen = static_cast<float>(wave.maxEnemyOnScreen);
    return static_cast<int>(maxEnemyOnScreen + maxEnemyOnScreen / 100.0f * maxEnemiesOnScreenMultiplier_);
}

engine::Routine EnemySpawnSystem::SpawnRoutine() {
    std::vector<WaveConfigs> waves;
    if (locationConfig_ != nullptr) {
        const DataController* const hub = DataController::I();
        const bool skipToBoss = hub != nullptr && hub->GetSkipToBossStatus();
        for (const WaveConfigs& wave : locationConfig_->GetWaveConfigs(GetWorld().Rng())) {
            if (!skipToBoss || HoldsLastBoss(wave)) {
                waves.push_back(wave);
            }
        }
    }
    const float secondsBetweenWaves =
        locationConfig_ != nullptr ? locationConfig_->secondsBetweenWaves : 0.0f;
    const int waveCount = static_cast<int>(waves.size());

    while (true) {
        if (currentWaveIndex_ >= waveCount) {
            co_await engine::WaitUntil([this] { return onScreen_ <= 0; });
            RunLifecycle::Current().PlayerWon();
            co_return;
        }
        CurrentWaveEvent().Invoke(currentWaveIndex_ + 1, waveCount);

        const WaveConfigs wave = waves[static_cast<std::size_t>(currentWaveIndex_)];
        std::deque<std::shared_ptr<const EnemyConfig>> queue;
        if (wave.spawnList) {
            queue.assign(wave.spawnList->begin(), wave.spawnList->end());
        }
        if (queue.empty()) {
            DebugExtensions::DebugMessage(std::to_string(currentWaveIndex_) +
                                              " wave index on config is empty!",
                                          DebugExtensions::MessageType::Warning);
            ++currentWaveIndex_;
            co_await engine::WaitForSeconds(secondsBetweenWaves);
            continue;
        }

        const std::shared_ptr<const LocationEnemiesParamsModifiers> waveModifiers =
            wave.EnemiesParamsModifiers();
        const std::string startText = wave.textConfig.onWaveStartText;
        const std::string endText = wave.textConfig.onWaveEndText;
        if (!CustomUtilities::IsBlank(startText) && channels_.textOnScreen) {
            channels_.textOnScreen->RaisedEvent(EventTextOnScreenConfig{queue.front()->type, startText});
        }

        const int cap = GetMaxEnemiesCalculated(wave);
        while (!queue.empty()) {
            const std::shared_ptr<const EnemyConfig> entry = queue.front();
            queue.pop_front();
            co_await engine::WaitForSeconds(wave.secondsBetweenSpawnEnemies);
            const std::size_t left = queue.size() + 1;
            while (onScreen_ > cap) {
                co_await engine::WaitForSeconds(MaxEnemiesOnScreenCheckDelay);
            }
            if (!CustomUtilities::IsBlank(endText) && left == 3 && channels_.textOnScreen) {
                channels_.textOnScreen->RaisedEvent(EventTextOnScreenConfig{entry->type, endText});
            }
            std::shared_ptr<const LocationEnemiesParamsModifiers> multipliers =
                entry->GetEnemiesParamsModifiers();
            if (multipliers == nullptr) {
                multipliers = waveModifiers;
            }
            if (EnemySpawnService* const service = enemySpawnService_.Get()) {
                service->SpawnEnemyMark(entry, std::move(multipliers));
            }
        }

        if (wave.hasHearts) {
            EnemiesSpawnSystemDistributionService* const distribution =
                ServicesContainer::GetService<EnemiesSpawnSystemDistributionService>();
            for (int i = 0; i < wave.heartsCount && distribution != nullptr && dropHeart_; ++i) {
                dropHeart_(distribution->GetEnemySpawnPosition(EnemyType::Bluo).XY(), wave.healAmount);
            }
        }

        if (!wave.startNextBeforeCurrentFinished) {
            co_await engine::WaitUntil([this] { return onScreen_ <= 0; });
        }
        ++currentWaveIndex_;
        co_await engine::WaitForSeconds(secondsBetweenWaves);
    }
}

void EnemySpawnSystem::EnemyDied(const void* /*sender*/, const EventEnemyDiedConfig& e) {
    --onScreen_;
    --totalEnemiesLeft_;
    const EnemyController* const enemy = e.Obj.Get();
    const EnemyDamageable* const damageable = enemy != nullptr ? enemy->AttachedEnemyDamageable() : nullptr;
    if (damageable == nullptr) {
        return;
    }
    if (damageable->IsLastBoss()) {
        if (enemy->AttachedEnemyType() == EnemyType::DividorBoss) {
            // Its copies fight on: the run is won when the last of the family is gone.
            dividors_.lastBossFamily = true;
            return;
        }
        engine::Log::Info("LAST BOSS");
        LastBossKilledProcess();
    }
}

void EnemySpawnSystem::LastBossKilledProcess() {
    StopWaveRoutine();
    for (EnemySpawnMark* const mark : LiveCopy(marksCached_)) {
        spawnMarkPool_.pool->Release(*mark);
    }
    if (totalEnemiesLeft_ > 0) {
        std::vector<engine::Collider2D*> buffer(static_cast<std::size_t>(totalEnemiesLeft_), nullptr);
        const std::vector<EnemyDamageable*> enemies =
            AugmentsPhysicsExtensions::GetEnemiesTargetsNonAlloc<EnemyDamageable>(
                GetWorld(), engine::Vector2{}, LastBossSweepRadius, buffer);
        std::vector<engine::Ref<EnemyDamageable>> targets(enemies.begin(), enemies.end());
        for (const engine::Ref<EnemyDamageable>& target : targets) {
            EnemyDamageable* const damageable = target.Get();
            if (damageable != nullptr && !damageable->IsBoss() && !damageable->IsMiniBoss() &&
                !damageable->IsElite()) {
                damageable->ApplyDeath();
            }
        }
    }
    RunLifecycle::Current().PlayerWon();
}

void EnemySpawnSystem::ClearPrepareToSpawnDict() {
    for (auto& [kind, count] : enemiesInSpawnPrepareDict_) {
        count = 0;
    }
}

// ---- Pools ----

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
    if (poolsBuilt_) {
        return;
    }
    poolsBuilt_ = true;
    enemiesSpawnSystemDistributionService_ =
        ServicesContainer::GetService<EnemiesSpawnSystemDistributionService>();
    for (const PoolRow& row : PoolTable()) {
        enemiesSpawnedCaches_[row.kind].clear();
        enemiesInSpawnPrepareDict_[row.kind] = 0;
    }

    engine::ObjectPool<EnemySpawnMark>::Actions marks;
    marks.create = [this] { return MakeFrom<EnemySpawnMark>(spawnMarkTemplate_); };
    marks.onGet = [this](EnemySpawnMark& mark) {
        mark.OnRelease.AddListener(
            spawnMarkPool_.releaseToken,
            [this](EnemySpawnMark&, EnemySpawnMark& released) { spawnMarkPool_.pool->Release(released); });
        mark.GetGameObject().SetActive(true);
        marksCached_.emplace_back(&mark);
        ++onScreen_;
    };
    marks.onRelease = [this](EnemySpawnMark& mark) {
        mark.OnRelease.RemoveListener(spawnMarkPool_.releaseToken);
        mark.GetGameObject().SetActive(false);
        Forget(marksCached_, mark);
        // A mark taken back at the end of a run leaves no enemy behind.
        if (!gameOver_) {
            SpawnEnemy(mark.AttachedEnemyConfig(), mark.EnemyParamsModifiers(),
                       mark.GetTransform().Position().XY(), true);
        }
    };
    marks.onDestroy = [this](EnemySpawnMark& mark) { GetWorld().Destroy(mark.GetGameObject()); };
    spawnMarkPool_.pool = std::make_unique<engine::ObjectPool<EnemySpawnMark>>(std::move(marks));

    CreatePuddlePool(puddlePool_, puddleTemplate_);
    CreatePuddlePool(megaPuddlePool_, megaPuddleTemplate_);
    for (const PoolRow& row : PoolTable()) {
        CreateEnemyPool(row);
    }
}

void EnemySpawnSystem::CreatePuddlePool(KindPool<Puddle>& kind, const engine::Prefab& prefab) {
    KindPool<Puddle>* const pool = &kind;
    engine::ObjectPool<Puddle>::Actions puddles;
    puddles.create = [this, &prefab] { return MakeFrom<Puddle>(prefab); };
    puddles.onGet = [this, pool](Puddle& puddle) {
        puddle.OnRelease.AddListener(pool->releaseToken,
                                     [pool](Puddle&, Puddle& released) { pool->pool->Release(released); });
        puddle.GetGameObject().SetActive(true);
        puddlesOut_.emplace_back(&puddle);
    };
    puddles.onRelease = [this, pool](Puddle& puddle) {
        puddle.OnRelease.RemoveListener(pool->releaseToken);
        puddle.GetGameObject().SetActive(false);
        Forget(puddlesOut_, puddle);
    };
    puddles.onDestroy = [this](Puddle& puddle) { GetWorld().Destroy(puddle.GetGameObject()); };
    pool->pool = std::make_unique<engine::ObjectPool<Puddle>>(std::move(puddles));
}

void EnemySpawnSystem::CreateEnemyPool(const PoolRow& row) {
    const engine::Prefab* const prefab = GetEnemyTemplate(row.templateKind);
    if (prefab == nullptr) {
        return;
    }
    // Map entries stay where they are, so the actions may keep a pointer to theirs.
    KindPool<EnemyController>* const kind = &enemiesPoolsDict_[row.kind];
    // A mega puddler brings its puddle to where it appears, not to where its object last stood.
    kind->onPlaced = row.onGet == PoolHook::MegaPuddleOnSpawn ? row.onGet : PoolHook::None;
    engine::ObjectPool<EnemyController>::Actions actions;
    actions.create = [this, prefab = *prefab] { return MakeFrom<EnemyController>(prefab); };
    actions.onGet = [this, kind, type = row.kind, hook = row.onGet](EnemyController& enemy) {
        enemy.OnRelease.AddListener(kind->releaseToken, [kind](EnemyController&, EnemyController& released) {
            kind->pool->Release(released);
        });
        enemy.GetGameObject().SetActive(true);
        enemiesSpawnedCaches_[enemy.AttachedEnemyType()].emplace_back(&enemy);
        if (hook != PoolHook::MegaPuddleOnSpawn) {
            RunHook(hook, enemy);
        }
        if (IsDividingKind(type)) {
            DividorTaken(type);
        }
        PubSubService::Publish(EnemySpawnedEvent(enemy));
    };
    actions.onRelease = [this, kind, type = row.kind, hook = row.onRelease](EnemyController& enemy) {
        enemy.OnRelease.RemoveListener(kind->releaseToken);
        enemy.GetGameObject().SetActive(false);
        Forget(enemiesSpawnedCaches_[enemy.AttachedEnemyType()], enemy);
        RunHook(hook, enemy);
        PubSubService::Publish(EnemyReleasedEvent(enemy));
        if (IsDividingKind(type)) {
            DividorReleased(type, enemy);
        }
    };
    actions.onDestroy = [this](EnemyController& enemy) { GetWorld().Destroy(enemy.GetGameObject()); };
    kind->pool = std::make_unique<engine::ObjectPool<EnemyController>>(std::move(actions));
}

void EnemySpawnSystem::RunHook(PoolHook hook, EnemyController& enemy) {
    switch (hook) {
    case PoolHook::None:
        return;
    case PoolHook::Shake:
    case PoolHook::ShakeWhileSpawnerExists:
        ApplyCameraShake();
        return;
    case PoolHook::Puddle:
        SpawnPuddle(enemy.GetTransform().Position().XY());
        return;
    case PoolHook::MegaPuddleOnSpawn:
        SpawnMegaPuddle(enemy.GetTransform().Position().XY());
        return;
    }
}

void EnemySpawnSystem::SpawnEnemyMark(std::shared_ptr<const EnemyConfig> config,
                                      std::shared_ptr<const LocationEnemiesParamsModifiers> multipliers,
                                      engine::Vector3 position) {
    if (config == nullptr || !spawnMarkPool_.pool) {
        return;
    }
    EnemySpawnMark* const mark = spawnMarkPool_.pool->Get();
    if (mark == nullptr) {
        return;
    }
    mark->GetTransform().SetPositionAndRotation(position, engine::Quaternion::Identity());
    ++enemiesInSpawnPrepareDict_[config->type];
    mark->Enable(std::move(config), std::move(multipliers));
}

void EnemySpawnSystem::SpawnEnemy(std::shared_ptr<const EnemyConfig> config,
                                  std::shared_ptr<const LocationEnemiesParamsModifiers> multipliers,
                                  engine::Vector2 point, bool spawnMarkUsed) {
    if (config == nullptr) {
        return;
    }
    if (spawnMarkUsed) {
        --enemiesInSpawnPrepareDict_[config->type];
    }
    if (EnemyController* const enemy = SpawnEnemyFromPool(config, std::move(multipliers), point)) {
        HopAfterSpawn(config->type, *enemy, point);
    }
}

// ---- Dividors ----

bool EnemySpawnSystem::IsDividingKind(EnemyType kind) {
    return kind == EnemyType::DividorBoss || kind == EnemyType::MiniBossDividor ||
           kind == EnemyType::MagnetMiniBossDividor;
}

void EnemySpawnSystem::RaiseDividorBar(int current, int maximum) {
    if (channels_.bossBarEvent) {
        channels_.bossBarEvent->RaiseEvent(
            BossBarConfig{static_cast<float>(current), static_cast<float>(maximum)});
    }
}

void EnemySpawnSystem::DividorTaken(EnemyType kind) {
    switch (kind) {
    case EnemyType::DividorBoss:
        RaiseDividorBar(dividors_.dividorBarValue, 2 * dividorDivision_);
        ++dividors_.currentDivision;
        break;
    case EnemyType::MiniBossDividor:
        RaiseDividorBar(dividors_.miniDividorBarValue, 2 * miniBossDivision_);
        ++dividors_.currentMiniDivision;
        break;
    default:
        // The magnet mini-dividors share the family but move no bar.
        ++dividors_.currentMiniDivision;
        break;
    }
    ++onScreen_;
}

void EnemySpawnSystem::DividorReleased(EnemyType kind, EnemyController& enemy) {
    const engine::Vector2 position = enemy.GetTransform().Position().XY();
    // Nothing splits once the run is over, nor while the world itself goes.
    const bool over = gameOver_ || GetWorld().TearingDown();
    if (kind == EnemyType::DividorBoss) {
        --dividors_.dividorBarValue;
        RaiseDividorBar(dividors_.dividorBarValue, 2 * dividorDivision_);
        if (over) {
            --dividors_.currentDivision;
            return;
        }
        DividorDivision(position);
        --dividors_.currentDivision;
        if (dividors_.currentDivision <= 0) {
            if (dividors_.lastBossFamily) {
                dividors_.lastBossFamily = false;
                engine::Log::Info("LAST BOSS");
                LastBossKilledProcess();
            } else {
                // A family that was not the location's last boss only leaves the screen: its first
                // one was counted by its mark and again when it was taken.
                onScreen_ = std::max(onScreen_ - 1, 0);
            }
        }
        return;
    }
    if (kind == EnemyType::MiniBossDividor) {
        --dividors_.miniDividorBarValue;
        RaiseDividorBar(dividors_.miniDividorBarValue, 2 * miniBossDivision_);
    }
    --dividors_.currentMiniDivision;
    if (!over) {
        DividorMiniDivision(kind, position);
    }
}

void EnemySpawnSystem::DividorDivision(engine::Vector2 position) {
    // The dying one still counts among the living here.
    if (dividors_.currentDivision >= maxDivision_ || dividors_.remainingDivision < 1) {
        return;
    }
    SpawnDividorCopies(EnemyType::DividorBoss, position);
    --dividors_.remainingDivision;
    totalEnemiesLeft_ += 2;
}

void EnemySpawnSystem::DividorMiniDivision(EnemyType kind, engine::Vector2 position) {
    if (dividors_.currentMiniDivision >= miniBossMaxDivision_) {
        return;
    }
    if (dividors_.remainingMiniDivision >= 1) {
        SpawnDividorCopies(kind, position);
        --dividors_.remainingMiniDivision;
        totalEnemiesLeft_ += 2;
        return;
    }
    if (dividors_.currentMiniDivision > 0) {
        return;
    }
    MiniDividorFamilyGone();
}

void EnemySpawnSystem::SpawnDividorCopies(EnemyType kind, engine::Vector2 position) {
    const auto entry = std::make_shared<const EnemyConfig>(EnemyConfig{kind, 1, false});
    for (int i = 0; i < 2; ++i) {
        SpawnEnemy(entry, nullptr, position, false);
    }
}

void EnemySpawnSystem::MiniDividorFamilyGone() {
    // The first of the family was counted once by its mark and once when it was taken.
    onScreen_ = std::max(onScreen_ - 1, 0);
    if (channels_.cameraShake) {
        channels_.cameraShake->RaiseEvent(cameraShakeConfig1_);
    }
    dividors_.firstMiniDividor = true;
    const engine::Ref<engine::GameObject> self(&GetGameObject());
    PubSubService::Publish(EventBossSpawned(self, true, false));
    PubSubService::Publish(EventBossSpawned(self, false, false));
}

void EnemySpawnSystem::HopAfterSpawn(EnemyType kind, EnemyController& enemy, engine::Vector2 spawnPoint) {
    switch (kind) {
    case EnemyType::DividorBoss:
        if (dividors_.firstDividor) {
            dividors_.firstDividor = false;
        } else {
            AfterSpawnAnimate(enemy, dividors_.dividorFlag, spawnPoint, DividorHop);
        }
        return;
    case EnemyType::MiniBossDividor:
    case EnemyType::MagnetMiniBossDividor:
        if (dividors_.firstMiniDividor) {
            dividors_.firstMiniDividor = false;
        } else {
            AfterSpawnAnimate(enemy, dividors_.dividorMiniFlag, spawnPoint,
                              kind == EnemyType::MiniBossDividor ? MiniDividorHop : MagnetMiniDividorHop);
        }
        return;
    default:
        return;
    }
}

void EnemySpawnSystem::AfterSpawnAnimate(EnemyController& enemy, bool& flag, engine::Vector2 spawnPoint,
                                         float horizontalOffset) {
    const engine::Vector3 target{flag ? spawnPoint.x - horizontalOffset : spawnPoint.x + horizontalOffset,
                                 spawnPoint.y, 0.0f};
    engine::TweenJump(enemy.GetTransform(), target, HopJumpPower, 1, HopSeconds);
    flag = !flag;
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
    if (EnemyDamageable* const damageable = enemy->AttachedEnemyDamageable()) {
        damageable->SetInformation(config, config->isLastBoss);
    }
    Place(enemy->GetTransform(), point);
    RunHook(found->second.onPlaced, *enemy);
    return enemy;
}

void EnemySpawnSystem::SpawnPuddle(engine::Vector2 position) {
    if (Puddle* const puddle = puddlePool_.pool ? puddlePool_.pool->Get() : nullptr) {
        Place(puddle->GetTransform(), position);
    }
}

void EnemySpawnSystem::SpawnMegaPuddle(engine::Vector2 position) {
    if (Puddle* const puddle = megaPuddlePool_.pool ? megaPuddlePool_.pool->Get() : nullptr) {
        Place(puddle->GetTransform(), position);
    }
}

void EnemySpawnSystem::ClearEnemiesOnMap(bool includeRareEnemies) {
    for (auto& [kind, spawned] : enemiesSpawnedCaches_) {
        for (EnemyController* const enemy : LiveCopy(spawned)) {
            EnemyDamageable* const damageable = enemy->AttachedEnemyDamageable();
            if (damageable == nullptr || (damageable->BossMiniBossEnemy() && !includeRareEnemies)) {
                continue;
            }
            damageable->ApplyDeath();
        }
    }
}

void EnemySpawnSystem::ClearNonPooledEnemies() {
    for (auto& [kind, spawned] : enemiesSpawnedCaches_) {
        for (EnemyController* const enemy : LiveCopy(spawned)) {
            enemy->ReturnEnemyToPool();
        }
        spawned.clear();
    }
}

void EnemySpawnSystem::ReturnMarksOut() {
    for (EnemySpawnMark* const mark : LiveCopy(marksCached_)) {
        spawnMarkPool_.pool->Release(*mark);
    }
    marksCached_.clear();
}

void EnemySpawnSystem::ReturnPuddlesOut() {
    for (Puddle* const puddle : LiveCopy(puddlesOut_)) {
        puddle->ReturnToPool();
    }
    puddlesOut_.clear();
}

bool EnemySpawnSystem::ContainsSpawnedEnemy(EnemyType type) const {
    if (const auto spawned = enemiesSpawnedCaches_.find(type); spawned != enemiesSpawnedCaches_.end()) {
        if (std::any_of(spawned->second.begin(), spawned->second.end(),
                        [](const engine::Ref<EnemyController>& enemy) { return enemy.Get() != nullptr; })) {
            return true;
        }
    }
    return PreparedCount(type) > 0;
}

bool EnemySpawnSystem::ContainsSpawnedEnemy(std::initializer_list<EnemyType> types) const {
    return std::any_of(types.begin(), types.end(),
                       [this](EnemyType type) { return ContainsSpawnedEnemy(type); });
}

const engine::Prefab* EnemySpawnSystem::GetEnemyTemplate(EnemyType type) const {
    return enemiesTemplates_.Find(type);
}

std::optional<EnemySpawnSystem::EnemyRank> EnemySpawnSystem::GetEnemyRank(EnemyType type) const {
    if (GetEnemyTemplate(type) == nullptr) {
        return std::nullopt;
    }
    const EnemyRank* const rank = enemiesRanks_.Find(type);
    return rank != nullptr ? *rank : EnemyRank{};
}

void EnemySpawnSystem::ApplyCameraShake() {
    if (channels_.cameraShake) {
        channels_.cameraShake->RaiseEvent(cameraShakeConfig2_);
    }
}

void EnemySpawnSystem::SpawnEnemiesInHeroRange(EnemyType enemyType, int amount, float minHeroRange,
                                               float maxHeroRange) {
    const DataController* const hub = DataController::I();
    if (hub != nullptr && hub->GetSkipToBossStatus()) {
        return;
    }
    engine::PhysicsSystem& physics = GetWorld().System<engine::PhysicsSystem>();
    const engine::LayerMask obstacles = physics.GetMask({"Obstacle"});
    const RunContext* const run = run_.get();
    const HeroController* const hero = run != nullptr ? run->hero.Get() : nullptr;
    if (hero == nullptr) {
        return;
    }
    const engine::Vector3 heroPosition = hero->GetTransform().Position();
    const auto entry = std::make_shared<const EnemyConfig>(EnemyConfig{enemyType, amount, false});
    if (amount <= 0) {
        return;
    }
    engine::Random& random = GetWorld().Rng();
    constexpr int kTries = 15;
    constexpr float kClearance = 0.1f;
    constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
    for (int i = 0; i < amount; ++i) {
        for (int attempt = 0; attempt < kTries; ++attempt) {
            const float distance = random.Range(minHeroRange, maxHeroRange);
            const float angle = random.Range(0.0f, 359.9f) * kDegreesToRadians;
            const engine::Vector3 candidate =
                heroPosition + engine::Vector3{distance * std::cos(angle), distance * std::sin(angle), 0.0f};
            if (physics.OverlapCircle(candidate.XY(), kClearance, obstacles) == nullptr) {
                SpawnEnemyMark(entry, nullptr, candidate);
                break;
            }
        }
    }
}

// ---- What the run stands at ----

int EnemySpawnSystem::PreparedCount(EnemyType type) const {
    const auto found = enemiesInSpawnPrepareDict_.find(type);
    return found != enemiesInSpawnPrepareDict_.end() ? found->second : 0;
}

std::size_t EnemySpawnSystem::SpawnedCount(EnemyType type) const {
    const auto found = enemiesSpawnedCaches_.find(type);
    return found != enemiesSpawnedCaches_.end() ? LiveCopy(found->second).size() : 0;
}

template <class T> EnemySpawnSystem::PoolCounts EnemySpawnSystem::CountsOf(const KindPool<T>& kind) {
    return kind.pool ? PoolCounts{kind.pool->CountAll(), kind.pool->CountInactive()} : PoolCounts{};
}

EnemySpawnSystem::PoolCounts EnemySpawnSystem::EnemyPoolCounts(EnemyType type) const {
    const auto found = enemiesPoolsDict_.find(type);
    return found != enemiesPoolsDict_.end() ? CountsOf(found->second) : PoolCounts{};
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
