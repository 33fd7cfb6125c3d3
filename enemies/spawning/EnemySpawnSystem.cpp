/*
 * Drives a run's waves from game start to the win. Game start resets the counters and launches
 * SpawnRoutine, which hands entries one at a time to EnemySpawnService; that service picks a
 * position and calls back into SpawnEnemyMark. Deaths arrive over a channel and lower onScreen_
 * and totalEnemiesLeft_, and the routine watches onScreen_ to hold back spawns, close waves and
 * declare the win. The last boss's death takes a shorter path to the win through
 * LastBossKilledProcess. Game finish stops the routine before it empties the pools.
 */
#include "enemies/spawning/EnemySpawnSystem.h"

#include "core/services/ServicesContainer.h"
#include "core/utilities/CustomUtilities.h"
#include "core/utilities/DebugExtensions.h"
#include "data/hub/DataController.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/shared/AugmentsPhysicsExtensions.h"
#include "enemies/shared/LocationController.h"
#include "enemies/spawning/EnemiesSpawnSystemDistributionService.h"
#include "enemies/spawning/EnemySpawnService.h"
#include "enemies/spawning/SpawnedEnemyLists.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Log.h"
#include "flow/run/GameplayStatsController.h"
#include "flow/run/RunLifecycle.h"
#include "hero/HeroController.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>

// The spawner's run: its set-up and lifecycle, the wave routine, the last boss's win, the
// tutorial's spawns round the hero and what the run stands at.

namespace vexium {

using spawned_enemies::LiveCopy;

namespace {

// Reads the wave's enemyConfigs, not the spawnList the routine spawns from. One entry marked as
// last boss is enough, and an empty list gives false.
bool HoldsLastBoss(const WaveConfigs& wave) {
    return std::any_of(wave.enemyConfigs.begin(), wave.enemyConfigs.end(),
                       [](const EnemyConfig& entry) { return entry.isLastBoss; });
}

} // namespace

// The dividor counters are derived from the two division values at game start, so a change in
// mid-run leaves that run's counters as they are.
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
    // Deaths are followed from here only if the channel has been set by now, so SetChannels
    // belongs before the spawner is enabled.
    if (channels_.enemyDied) {
        channels_.enemyDied->event.AddListener(this, &EnemySpawnSystem::EnemyDied);
    }
}

// Undoes the subscriptions of OnEnable; any left behind would still call a disabled spawner, and
// deaths could be counted twice after the next enable.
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
    // Noted so that the finish handler can undo the following done in FixedUpdate.
    restPosition_ = GetTransform().Position();
    InitializePool();
}

// Keeps the spawner on the hero at each physics step. With no run or no hero it stays where it
// last stood.
void EnemySpawnSystem::FixedUpdate() {
    const RunContext* const run = run_.get();
    if (const HeroController* const hero = run != nullptr ? run->hero.Get() : nullptr) {
        GetTransform().SetPosition(hero->GetTransform().Position());
    }
}

void EnemySpawnSystem::GameManager_OnGameStartEvent() {
    const RunContext* const run = run_.get();
    const LocationController* const location = run != nullptr ? run->location.Get() : nullptr;
    locationConfig_ = location != nullptr ? location->locationConfig : nullptr;
    // The stat is a percentage added to each wave's cap; 0 without a stats component leaves the
    // caps as configured.
    const GameplayStatsController* const stats = GetComponent<GameplayStatsController>();
    maxEnemiesOnScreenMultiplier_ = stats != nullptr ? stats->enemiesOnScreen : 0.0f;

    currentWaveIndex_ = 0;
    onScreen_ = 0;
    totalEnemiesLeft_ = locationConfig_ != nullptr ? locationConfig_->GetTotalEnemiesCount() : 0;
    gameOver_ = false;

    dividors_.remainingDivision = dividorDivision_;
    dividors_.remainingMiniDivision = miniBossDivision_;
    // With 3 divisions the bar value starts at 2 * 3 + 1 = 7, with none at 1.
    dividors_.dividorBarValue = 2 * dividorDivision_ + 1;
    dividors_.miniDividorBarValue = 2 * miniBossDivision_ + 1;
    // A run's first dividor is its own: the flag of the last run's dividors does not carry over.
    dividors_.firstDividor = true;
    dividors_.firstMiniDividor = true;

    if (channels_.bossBarEvent) {
        channels_.bossBarEvent->RaiseEvent(BossBarConfig{0.0f, 0.0f});
    }
    // Start usually builds the pools, but the listener is added in OnEnable, so a game start can
    // arrive before Start has run.
    if (!poolsBuilt_) {
        InitializePool();
    }
    ClearPrepareToSpawnDict();
    // An earlier routine must not live on beside the new one: both would advance currentWaveIndex_
    // and waves would be skipped.
    StopWaveRoutine();
    enemySpawnRoutine_ = StartRoutine(SpawnRoutine());
}

void EnemySpawnSystem::GameManager_OnGameFinishedEvent() {
    // First of all, so that no new mark is placed while the pools are being emptied below.
    StopWaveRoutine();
    gameOver_ = true;
    ClearPrepareToSpawnDict();

    // Marks first, so none turns into an enemy of a finished run; then the enemies, whose returns
    // may still leave puddles; the puddles last.
    ReturnMarksOut();
    if (spawnMarkPool_) {
        spawnMarkPool_->Clear();
    }
    ClearNonPooledEnemies();
    for (auto& [kind, pool] : enemiesPoolsDict_) {
        pool.pool->Clear();
    }
    ReturnPuddlesOut();
    for (const std::unique_ptr<LivePool<Puddle>>* const pool : {&puddlePool_, &megaPuddlePool_}) {
        if (*pool) {
            (*pool)->Clear();
        }
    }
    // The spawner followed the hero; the next run's hero is made where the game manager stands.
    GetTransform().SetPosition(restPosition_);
}

void EnemySpawnSystem::StopWaveRoutine() {
    StopRoutine(enemySpawnRoutine_);
    enemySpawnRoutine_ = {};
}

// The multiplier is a percentage and the fraction is cut off: a cap of 25 with a multiplier of 10
// gives 25 + 0.25 * 10 = 27.5, so 27.
int EnemySpawnSystem::GetMaxEnemiesCalculated(const WaveConfigs& wave) const {
    const float maxEnemyOnScreen = static_cast<float>(wave.maxEnemyOnScreen);
    return static_cast<int>(maxEnemyOnScreen + maxEnemyOnScreen / 100.0f * maxEnemiesOnScreenMultiplier_);
}

// Picks the waves once, all of them or, with skip-to-boss on, just those that hold a last boss.
// Each wave is then announced, spawned entry by entry, given its hearts and, unless flagged
// otherwise, waited out before the pause to the next.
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
            // The last wave may have been flagged not to wait for its own enemies, so the field is
            // checked here before the win.
            co_await engine::WaitUntil([this] { return onScreen_ <= 0; });
            RunLifecycle::Current().PlayerWon();
            co_return;
        }
        // The index counts from 0 but listeners get it from 1: the first of 5 waves is sent as 1
        // and 5.
        CurrentWaveEvent().Invoke(currentWaveIndex_ + 1, waveCount);

        const WaveConfigs wave = waves[static_cast<std::size_t>(currentWaveIndex_)];
        // A queue of the routine's own, so that popping entries leaves the wave's shared spawnList
        // as it was.
        std::deque<std::shared_ptr<const EnemyConfig>> queue;
        if (wave.spawnList) {
            queue.assign(wave.spawnList->begin(), wave.spawnList->end());
        }
        if (queue.empty()) {
            DebugExtensions::DebugMessage(std::to_string(currentWaveIndex_) +
                                              " wave index on config is empty!",
                                          DebugExtensions::MessageType::Warning);
            // An empty wave is passed over with a warning, yet still takes its pause. Without the
            // step forward the loop would meet the same wave for ever.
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
            // Holds the entry back while too many enemies are out, looking again after each delay;
            // deaths lower onScreen_ in the meantime.
            while (onScreen_ > cap) {
                co_await engine::WaitForSeconds(MaxEnemiesOnScreenCheckDelay);
            }
            // The count includes the entry in hand, so the closing text shows once, at the third
            // entry from the end: the eighth of 10. A wave of fewer than 3 entries does not reach
            // it.
            if (!CustomUtilities::IsBlank(endText) && left == 3 && channels_.textOnScreen) {
                channels_.textOnScreen->RaisedEvent(EventTextOnScreenConfig{entry->type, endText});
            }
            std::shared_ptr<const LocationEnemiesParamsModifiers> multipliers =
                entry->GetEnemiesParamsModifiers();
            // An entry's own modifiers replace the wave's as a whole; the two sets are not
            // combined.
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
            // Each heart asks for a position of its own, as if a Bluo were to spawn there. A
            // missing distribution service or heart hook ends the loop before its first turn.
            for (int i = 0; i < wave.heartsCount && distribution != nullptr && dropHeart_; ++i) {
                dropHeart_(distribution->GetEnemySpawnPosition(EnemyType::Bluo).XY(), wave.healAmount);
            }
        }

        // With the flag set the next wave starts among this one's survivors, and they still count
        // towards its cap.
        if (!wave.startNextBeforeCurrentFinished) {
            co_await engine::WaitUntil([this] { return onScreen_ <= 0; });
        }
        ++currentWaveIndex_;
        co_await engine::WaitForSeconds(secondsBetweenWaves);
    }
}

// Both counts drop before the enemy is looked at, so a death whose enemy object is already gone is
// still counted.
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
    // Stopped before the kills below: they can bring onScreen_ down to 0, and a routine waiting
    // for that would go on to further waves or declare the win itself.
    StopWaveRoutine();
    if (spawnMarkPool_) {
        for (EnemySpawnMark* const mark : spawnMarkPool_->Live()) {
            spawnMarkPool_->Release(*mark);
        }
    }
    // The buffer gets one slot for each enemy still to die, so 12 left means 12 slots. The test
    // also keeps a negative count from turning into a huge size in the cast.
    if (totalEnemiesLeft_ > 0) {
        std::vector<engine::Collider2D*> buffer(static_cast<std::size_t>(totalEnemiesLeft_), nullptr);
        const std::vector<EnemyDamageable*> enemies =
            AugmentsPhysicsExtensions::GetEnemiesTargetsNonAlloc<EnemyDamageable>(
                GetWorld(), engine::Vector2{}, LastBossSweepRadius, buffer);
        // References instead of raw pointers, because one death may destroy another target in the
        // list; such a target then reads as null and is passed over.
        std::vector<engine::Ref<EnemyDamageable>> targets(enemies.begin(), enemies.end());
        for (const engine::Ref<EnemyDamageable>& target : targets) {
            EnemyDamageable* const damageable = target.Get();
            // Bosses, mini-bosses and elites are spared by this sweep.
            if (damageable != nullptr && !damageable->IsBoss() && !damageable->IsMiniBoss() &&
                !damageable->IsElite()) {
                damageable->ApplyDeath();
            }
        }
    }
    RunLifecycle::Current().PlayerWon();
}

// Zeroes the counts but keeps the kinds as keys, so PreparedCount gives 0 for each of them.
void EnemySpawnSystem::ClearPrepareToSpawnDict() {
    for (auto& [kind, count] : enemiesInSpawnPrepareDict_) {
        count = 0;
    }
}

// Places marks round the hero without going through EnemySpawnService, so no fence is raised and
// no modifiers apply. Nothing happens with skip-to-boss on, without a hero, or for an amount of 0
// or less.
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
        // Each enemy gets up to 15 random points and takes the first one clear of obstacles. If
        // all 15 are blocked that enemy is left out, so fewer than the amount may appear.
        for (int attempt = 0; attempt < kTries; ++attempt) {
            const float distance = random.Range(minHeroRange, maxHeroRange);
            const float angle = random.Range(0.0f, 359.9f) * kDegreesToRadians;
            // Turns distance and angle into an offset from the hero: distance 4 at 90 degrees
            // lands 4 units up the y axis.
            const engine::Vector3 candidate =
                heroPosition + engine::Vector3{distance * std::cos(angle), distance * std::sin(angle), 0.0f};
            if (physics.OverlapCircle(candidate.XY(), kClearance, obstacles) == nullptr) {
                SpawnEnemyMark(entry, nullptr, candidate);
                break;
            }
        }
    }
}

// A kind counts as present while its enemy is still being prepared as well as once it is out.
// Cached references can have gone empty, so each is tested instead of trusting the list's size.
bool EnemySpawnSystem::ContainsSpawnedEnemy(EnemyType type) const {
    if (const auto spawned = enemiesSpawnedCaches_.find(type); spawned != enemiesSpawnedCaches_.end()) {
        if (std::any_of(spawned->second.begin(), spawned->second.end(),
                        [](const engine::Ref<EnemyController>& enemy) { return enemy.Get() != nullptr; })) {
            return true;
        }
    }
    return PreparedCount(type) > 0;
}

// One kind present is enough; an empty list gives false.
bool EnemySpawnSystem::ContainsSpawnedEnemy(std::initializer_list<EnemyType> types) const {
    return std::any_of(types.begin(), types.end(),
                       [this](EnemyType type) { return ContainsSpawnedEnemy(type); });
}

// Uses find because indexing would add a key, which a const method cannot do; a kind not prepared
// so far gives 0.
int EnemySpawnSystem::PreparedCount(EnemyType type) const {
    const auto found = enemiesInSpawnPrepareDict_.find(type);
    return found != enemiesInSpawnPrepareDict_.end() ? found->second : 0;
}

// Leaves out enemies still being prepared, unlike ContainsSpawnedEnemy, so that one can be true
// while this gives 0.
std::size_t EnemySpawnSystem::SpawnedCount(EnemyType type) const {
    const auto found = enemiesSpawnedCaches_.find(type);
    return found != enemiesSpawnedCaches_.end() ? LiveCopy(found->second).size() : 0;
}

} // namespace vexium
