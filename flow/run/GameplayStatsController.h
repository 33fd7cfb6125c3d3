#pragma once

#include "core/channels/EventEnemyDied.h"
#include "core/channels/EventEnemyDiedConfig.h"
#include "data/locations/LocationsDataService.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "flow/run/RunContext.h"

#include <memory>
#include <utility>

namespace vexium {

// What a run starts from: every counter, modifier and progress flag at 0, one revive.
struct GameplayRunNumbers {
    int revivesLeft = 1;
    // Gold gained in the run.
    int coins = 0;

    int enemiesKilled = 0;
    int killNEliteEnemies = 0;
    // Bosses and mini-bosses.
    int killNBosses = 0;
    int killNRangedEnemies = 0;
    int killNEnemiesWithFireDamage = 0;
    int killNEnemiesWithAirStrike = 0;
    int killNEnemiesWithToxicVenom = 0;
    int killNEnemiesWithExplosion = 0;
    // Killed enemies that had been frozen.
    int freezeNEnemies = 0;

    // Run stat modifiers, in percent.
    float enemyDamage = 0.0f;
    float enemyMoveSpeed = 0.0f;
    float enemyAttackSpeed = 0.0f;
    float enemyMaxHP = 0.0f;
    float heroMoveSpeed = 0.0f;
    float heroMaxHP = 0.0f;
    float heroDodgeChance = 0.0f;
    float heroArmor = 0.0f;
    float heroRegen = 0.0f;
    float weaponAttackRange = 0.0f;
    float weaponAttackSpeed = 0.0f;
    float weaponAttackDamage = 0.0f;
    float weaponReloadTime = 0.0f;
    float weaponCritChance = 0.0f;
    float enemiesOnScreen = 0.0f;
    float xpDrop = 0.0f;

    // Location progress thresholds already reported in this run.
    bool byTen = false;
    bool byTwenty = false;
    bool byThirty = false;
    bool byForty = false;
    bool byFifty = false;
    bool bySixty = false;
    bool bySeventy = false;
    bool byEighty = false;
    bool byNinety = false;
};

// The numbers of one run, on the game manager's object: the stat modifiers that level-up picks add
// to, the kill counters, the gold picked up and the revives left. Enabled when a run is prepared
// (everything back to 0, one revive) and disabled when the run is cleared. It reports the location
// progress to analytics as kills accumulate and, when the run finishes, writes the best score and
// advances the daily and weekly kill and freeze tasks. Other parts read and write the public
// numbers directly.
class GameplayStatsController : public engine::Component, public GameplayRunNumbers {
public:
    // The last computed kill progress, in percent.
    int progress = 0;

    // Handler of the enemy-died channel.
    void EnemyDied(const void* sender, const EventEnemyDiedConfig& config);
    // Handler of the run's game-finished event.
    void OnGameFinished();

    // Scene set-up.
    void SetEnemyDiedChannel(std::shared_ptr<EventEnemyDied> channel) { enemyDied_ = std::move(channel); }

    // The run in progress, whose location it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ResetRun();
    void ReportLocationProgress();

    std::shared_ptr<EventEnemyDied> enemyDied_;
    engine::Ref<LocationsDataService> locationsDataService_;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
