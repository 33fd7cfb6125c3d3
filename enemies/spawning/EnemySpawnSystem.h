#pragma once

#include "core/channels/EventBossBar.h"
#include "core/channels/EventCameraShake.h"
#include "core/channels/EventCameraShakeConfig.h"
#include "core/channels/EventEnemyDied.h"
#include "core/channels/EventTextOnScreen.h"
#include "core/collections/GenericDictionary.h"
#include "core/events/MulticastEvent.h"
#include "core/pooling/LivePool.h"
#include "core/services/GameInstance.h"
#include "core/types/EnemyType.h"
#include "enemies/shared/EnemyConfig.h"
#include "enemies/shared/LocationConfigSO.h"
#include "enemies/shared/LocationEnemiesParamsModifiers.h"
#include "enemies/shared/Puddle.h"
#include "enemies/shared/WaveConfigs.h"
#include "enemies/spawning/EnemyPoolRow.h"
#include "enemies/spawning/EnemySpawnMark.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "flow/run/RunContext.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace engine {
class Transform;
}

namespace vexium {

class EnemyController;
class EnemySpawnService;
class EnemiesSpawnSystemDistributionService;

// The wave spawner on the game manager's object: plays the active location's waves against the
// hero and declares the run won after the last wave or the last boss.
//
// Every enemy of a run comes out of a pool of its kind, behind a spawn mark that stands for a
// second where it will appear; marks and puddles have pools of their own. The wave routine spawns
// each wave's entries one by one, holds back while too many are on screen, announces the waves,
// places the wave-end hearts and waits for the screen to clear. At the end of a run every mark,
// enemy and puddle still out is taken back without dying, and every pool is emptied.
class EnemySpawnSystem : public engine::Component {
public:
    using EnemiesTemplates = GenericDictionary<EnemyType, engine::Prefab>;

    EnemySpawnSystem();
    // Where the pooled kinds are complete.
    ~EnemySpawnSystem() override;

    // Wave number from 1 and the number of waves played; raised at each wave's start. One event
    // per game instance, which the run's screens follow whichever spawner plays the waves.
    struct WaveEvents {
        MulticastEvent<int, int> currentWave;
    };
    static MulticastEvent<int, int>& CurrentWaveEvent() {
        return GameInstance::Current().Part<WaveEvents>().currentWave;
    }

    // Seconds between re-checks of the on-screen cap.
    static constexpr float MaxEnemiesOnScreenCheckDelay = 0.3f;
    // The last-boss sweep reaches this far round the world origin.
    static constexpr float LastBossSweepRadius = 10000.0f;
    // A dividor copy's hop off its split point: sideways by the kind's offset, up and down again.
    static constexpr float DividorHop = 1.0f;
    static constexpr float MiniDividorHop = 0.7f;
    static constexpr float MagnetMiniDividorHop = 1.0f;
    static constexpr float HopJumpPower = 0.8f;
    static constexpr float HopSeconds = 0.4f;

    // Scene set-up, before the spawner starts.
    struct Channels {
        // The wave texts, to the alert display.
        std::shared_ptr<EventTextOnScreen> textOnScreen;
        // The death announcements of every enemy.
        std::shared_ptr<EventEnemyDied> enemyDied;
        std::shared_ptr<EventCameraShake> cameraShake;
        std::shared_ptr<EventBossBar> bossBarEvent;
    };
    void SetChannels(Channels channels) { channels_ = std::move(channels); }
    // The dividing splits' shake and the shake of the kinds' pool hooks.
    void SetCameraShakeConfigs(EventCameraShakeConfig first, EventCameraShakeConfig second) {
        cameraShakeConfig1_ = first;
        cameraShakeConfig2_ = second;
    }
    // The dividors' split limits.
    void SetDivisions(int dividorDivision, int maxDivision, int miniBossDivision, int miniBossMaxDivision);
    // Parent of every mark, puddle and enemy the pools make.
    void SetSpawnTransform(engine::Transform& spawnTransform);
    // How a wave drops a heart worth `healAmount` at a point once its last enemy is out; the run's
    // rewards hand it over, and without it no wave drops hearts.
    using HeartDrop = std::function<void(engine::Vector2 at, int healAmount)>;
    void SetHeartDrop(HeartDrop dropHeart) { dropHeart_ = std::move(dropHeart); }
    void SetSpawnMarkTemplate(engine::Prefab spawnMarkTemplate) {
        spawnMarkTemplate_ = std::move(spawnMarkTemplate);
    }
    // Every kind's template; a kind without one gets no pool.
    void SetEnemiesTemplates(EnemiesTemplates templates) { enemiesTemplates_ = std::move(templates); }
    // The kinds' pools, made in this order; a kind without a row gets no pool.
    void SetPoolRows(std::vector<EnemyPoolRow> rows) { poolRows_ = std::move(rows); }
    // Whether a kind's template is a boss or a mini-boss (its damage intake's flags).
    struct EnemyRank {
        bool isBoss = false;
        bool isMiniBoss = false;
    };
    void SetEnemiesRanks(GenericDictionary<EnemyType, EnemyRank> ranks) { enemiesRanks_ = std::move(ranks); }
    void SetPuddleTemplates(engine::Prefab puddle, engine::Prefab megaPuddle) {
        puddleTemplate_ = std::move(puddle);
        megaPuddleTemplate_ = std::move(megaPuddle);
    }

    // The run lifecycle.
    void GameManager_OnGameStartEvent();
    void GameManager_OnGameFinishedEvent();
    // Every death announcement: one fewer on screen and left; a last boss wins the run (a dividing
    // one only once its whole family is gone).
    void EnemyDied(const void* sender, const EventEnemyDiedConfig& e);
    // The last boss died: pending marks become their enemies, every ordinary enemy dies, the run
    // is won.
    void LastBossKilledProcess();
    // Enemies a boss brings with it count as enemies of the location.
    void AddCurrentEnemyCount(int amount) { totalEnemiesLeft_ += amount; }
    // maxEnemyOnScreen raised by the run's enemies-on-screen percentage, truncated toward zero.
    int GetMaxEnemiesCalculated(const WaveConfigs& wave) const;

    // Builds the mark, puddle and enemy pools; once, when the spawner starts.
    void InitializePool();
    // Places a mark of the entry at the position; its enemy follows a second later.
    void SpawnEnemyMark(std::shared_ptr<const EnemyConfig> config,
                        std::shared_ptr<const LocationEnemiesParamsModifiers> multipliers,
                        engine::Vector3 position);
    void SpawnEnemy(std::shared_ptr<const EnemyConfig> config,
                    std::shared_ptr<const LocationEnemiesParamsModifiers> multipliers,
                    engine::Vector3 position) {
        SpawnEnemyMark(std::move(config), std::move(multipliers), position);
    }
    // Takes the entry's enemy from its pool and puts it at the point at once; `spawnMarkUsed` when
    // a mark of it was waiting.
    void SpawnEnemy(std::shared_ptr<const EnemyConfig> config,
                    std::shared_ptr<const LocationEnemiesParamsModifiers> multipliers, engine::Vector2 point,
                    bool spawnMarkUsed);
    // Taken, informed, placed and initialised (none for a kind without a pool).
    EnemyController* SpawnEnemyFromPool(const std::shared_ptr<const EnemyConfig>& config,
                                        std::shared_ptr<const LocationEnemiesParamsModifiers> multipliers,
                                        engine::Vector2 point);
    // Taken from the kind's pool, informed with the entry and placed (none for a kind without a pool).
    EnemyController* GetEnemyFromPool(const std::shared_ptr<const EnemyConfig>& config,
                                      engine::Vector2 point);
    void SpawnPuddle(engine::Vector2 position);
    void SpawnMegaPuddle(engine::Vector2 position);
    // Kills every enemy out (with its loot); bosses and mini-bosses only when `includeRareEnemies`.
    void ClearEnemiesOnMap(bool includeRareEnemies);
    // Takes every enemy out back to its pool, without a death.
    void ClearNonPooledEnemies();
    // An enemy filed under the kind is out, or a mark of it is waiting.
    bool ContainsSpawnedEnemy(EnemyType type) const;
    bool ContainsSpawnedEnemy(std::initializer_list<EnemyType> types) const;
    // The kind's template, or nullptr.
    const engine::Prefab* GetEnemyTemplate(EnemyType type) const;
    // The rank of the kind's template; none for a kind without a template.
    std::optional<EnemyRank> GetEnemyRank(EnemyType type) const;
    void ApplyCameraShake();
    // The tutorial's spawns: marks at random places between the two distances round the hero, clear
    // of obstacles; they do not count as enemies of the location.
    void SpawnEnemiesInHeroRange(EnemyType enemyType, int amount, float minHeroRange, float maxHeroRange);

    // What the run stands at.
    const std::shared_ptr<LocationConfigSO>& LocationConfig() const { return locationConfig_; }
    float MaxEnemiesOnScreenMultiplier() const { return maxEnemiesOnScreenMultiplier_; }
    bool GameOver() const { return gameOver_; }
    int OnScreen() const { return onScreen_; }
    int TotalEnemiesLeft() const { return totalEnemiesLeft_; }
    int CurrentWaveIndex() const { return currentWaveIndex_; }
    bool WaveRoutineRunning() const { return IsRoutineRunning(enemySpawnRoutine_); }
    // Marks of the kind placed and not yet turned into enemies.
    int PreparedCount(EnemyType type) const;
    std::size_t MarksOut() const { return spawnMarkPool_ ? spawnMarkPool_->LiveCount() : 0; }
    std::size_t PuddlesOut() const;
    // Enemies out filed under the kind (a Magnet kind under its base kind).
    std::size_t SpawnedCount(EnemyType type) const;

    // Objects a pool has made and not let go of (idle or out), and its idle ones; 0 without a pool.
    struct PoolCounts {
        std::size_t all = 0;
        std::size_t idle = 0;
    };
    PoolCounts EnemyPoolCounts(EnemyType type) const;
    PoolCounts MarkPoolCounts() const;
    PoolCounts PuddlePoolCounts() const;
    PoolCounts MegaPuddlePoolCounts() const;

    // The dividors' state: their splits keep it; a run start resets it.
    struct DividorState {
        int remainingDivision = 0;
        int currentDivision = 0;
        int dividorBarValue = 0;
        int miniDividorBarValue = 0;
        bool dividorFlag = false;
        bool firstDividor = true;
        int remainingMiniDivision = 0;
        int currentMiniDivision = 0;
        bool dividorMiniFlag = false;
        bool firstMiniDividor = true;
        // A dividing boss of the family came from a last-boss entry: the family's end wins the run.
        bool lastBossFamily = false;
    };
    DividorState& Dividors() { return dividors_; }

    // The run in progress, whose hero and location it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Fetches the loot and spawn services and builds the pools.
    void Start() override;
    // Follows the hero, so the spawner's own object marks where the hero stands.
    void FixedUpdate() override;

private:
    struct EnemyKindPool {
        std::unique_ptr<LivePool<EnemyController>> pool;
        // What follows once a taken enemy stands at its spawn point.
        EnemyPoolHook onPlaced = EnemyPoolHook::None;
    };

    engine::Routine SpawnRoutine();
    void ClearPrepareToSpawnDict();
    void CreateMarkPool();
    void CreateEnemyPool(const EnemyPoolRow& row);
    // The template is a member of this spawner, so the pool may keep referring to it.
    std::unique_ptr<LivePool<Puddle>> CreatePuddlePool(const engine::Prefab& prefab);
    void RunHook(EnemyPoolHook hook, EnemyController& enemy);
    template <class T> T* MakeFrom(const engine::Prefab& prefab);
    template <class T> static PoolCounts CountsOf(const std::unique_ptr<LivePool<T>>& pool);
    // The dividing kinds' pool hooks: each taken one counts in its family and moves its bar; each
    // released one moves the bar and splits into two while the family may.
    void DividorTaken(EnemyType kind);
    void DividorReleased(EnemyType kind, EnemyController& enemy);
    void DividorDivision(engine::Vector2 position);
    void DividorMiniDivision(EnemyType kind, engine::Vector2 position);
    // Two copies of the kind at the point at once, without marks and with the location's multipliers.
    void SpawnDividorCopies(EnemyType kind, engine::Vector2 position);
    // The mini-dividor family is gone: its end is reported as a mini-boss that came and died here.
    void MiniDividorFamilyGone();
    // A copy's hop off the point where its kind split; the next copy hops the other way.
    void HopAfterSpawn(EnemyType kind, EnemyController& enemy, engine::Vector2 spawnPoint);
    void AfterSpawnAnimate(EnemyController& enemy, bool& flag, engine::Vector2 spawnPoint,
                           float horizontalOffset);
    void RaiseDividorBar(int current, int maximum);
    // At the end of a run: marks and puddles still out come back to their pools; the marks do not
    // spawn their enemies.
    void ReturnMarksOut();
    void ReturnPuddlesOut();
    void StopWaveRoutine();

    Channels channels_;
    EventCameraShakeConfig cameraShakeConfig1_;
    EventCameraShakeConfig cameraShakeConfig2_;
    int dividorDivision_ = 0;
    int maxDivision_ = 0;
    int miniBossDivision_ = 0;
    int miniBossMaxDivision_ = 0;
    DividorState dividors_;

    engine::Ref<engine::GameObject> spawnTransform_;
    engine::Prefab spawnMarkTemplate_;
    std::unique_ptr<LivePool<EnemySpawnMark>> spawnMarkPool_;
    EnemiesTemplates enemiesTemplates_;
    std::vector<EnemyPoolRow> poolRows_;
    GenericDictionary<EnemyType, EnemyRank> enemiesRanks_;
    std::map<EnemyType, EnemyKindPool> enemiesPoolsDict_;
    std::map<EnemyType, int> enemiesInSpawnPrepareDict_;
    std::map<EnemyType, std::vector<engine::Ref<EnemyController>>> enemiesSpawnedCaches_;
    engine::Prefab puddleTemplate_;
    engine::Prefab megaPuddleTemplate_;
    std::unique_ptr<LivePool<Puddle>> puddlePool_;
    std::unique_ptr<LivePool<Puddle>> megaPuddlePool_;
    bool poolsBuilt_ = false;

    engine::Ref<EnemiesSpawnSystemDistributionService> enemiesSpawnSystemDistributionService_;
    HeartDrop dropHeart_;
    engine::Ref<EnemySpawnService> enemySpawnService_;

    int currentWaveIndex_ = 0;
    int totalEnemiesLeft_ = 0;
    int onScreen_ = 0;
    float maxEnemiesOnScreenMultiplier_ = 0.0f;
    engine::RoutineHandle enemySpawnRoutine_;
    std::shared_ptr<LocationConfigSO> locationConfig_;
    bool gameOver_ = false;
    // Where the spawner's object stands between runs.
    engine::Vector3 restPosition_;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
