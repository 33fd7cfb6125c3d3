#include "flow/run/GameplayStatsController.h"

#include "core/services/ServicesContainer.h"
#include "data/hub/DataController.h"
#include "data/tasks/DailyWeeklyTasksDataController.h"
#include "enemies/shared/LocationController.h"
#include "flow/run/RunLifecycle.h"
#include "online/platform/KCustomAnalytics.h"

#include <array>

namespace vexium {

void GameplayStatsController::OnEnable() {
    locationsDataService_ = ServicesContainer::GetService<LocationsDataService>();
    ResetRun();
    if (enemyDied_ != nullptr) {
        enemyDied_->event.AddListener(this, &GameplayStatsController::EnemyDied);
    }
    RunLifecycle::Current().GameFinishedEvent.AddListener(this, &GameplayStatsController::OnGameFinished);
}

void GameplayStatsController::OnDisable() {
    if (enemyDied_ != nullptr) {
        enemyDied_->event.RemoveListener(this, &GameplayStatsController::EnemyDied);
    }
    RunLifecycle::Current().GameFinishedEvent.RemoveListener(this, &GameplayStatsController::OnGameFinished);
}

void GameplayStatsController::ResetRun() {
    static_cast<GameplayRunNumbers&>(*this) = GameplayRunNumbers{};
}

void GameplayStatsController::EnemyDied(const void* /*sender*/, const EventEnemyDiedConfig& config) {
    ++enemiesKilled;
    switch (config.KilledEnemyType) {
    case KilledEnemyType::Elite:
        ++killNEliteEnemies;
        break;
    case KilledEnemyType::Boss:
    case KilledEnemyType::MiniBoss:
        ++killNBosses;
        break;
    case KilledEnemyType::Ranged:
        ++killNRangedEnemies;
        break;
    case KilledEnemyType::Simple:
        break;
    }
    switch (config.EnemyDeathReasonType) {
    case EnemyDeathReasonType::FireDamage:
        ++killNEnemiesWithFireDamage;
        break;
    case EnemyDeathReasonType::AirStrike:
        ++killNEnemiesWithAirStrike;
        break;
    case EnemyDeathReasonType::ToxicVenom:
        ++killNEnemiesWithToxicVenom;
        break;
    case EnemyDeathReasonType::Explosion:
        ++killNEnemiesWithExplosion;
        break;
    case EnemyDeathReasonType::Simple:
    case EnemyDeathReasonType::ClonedBullet:
        break;
    }
    if (config.HasBeenFrozen) {
        ++freezeNEnemies;
    }
    if (config.KilledEnemyType == KilledEnemyType::Boss) {
        KCustomAnalytics::LocationFinalBossKilled();
    }
    ReportLocationProgress();
}

void GameplayStatsController::ReportLocationProgress() {
    const RunContext* const run = run_.get();
    const LocationController* const location = run != nullptr ? run->location.Get() : nullptr;
    const int total = location != nullptr ? location->totalEnemies : 0;
    // A location without enemies has no progress to report (and nothing to divide by).
    if (total <= 0) {
        return;
    }
    progress = static_cast<int>(static_cast<float>(enemiesKilled) / static_cast<float>(total) * 100.0f);
    const std::array<bool*, 9> flags = {&byTen,   &byTwenty,  &byThirty, &byForty, &byFifty,
                                        &bySixty, &bySeventy, &byEighty, &byNinety};
    for (std::size_t i = 0; i < flags.size(); ++i) {
        const int threshold = static_cast<int>(i + 1) * 10;
        if (progress >= threshold && progress <= threshold + 5 && !*flags[i]) {
            KCustomAnalytics::LocationProgress(threshold);
            *flags[i] = true;
        }
    }
}

void GameplayStatsController::OnGameFinished() {
    if (DataController* const hub = DataController::I()) {
        hub->SetBestScore(enemiesKilled);
    }
    if (LocationsDataService* const locations = locationsDataService_.Get()) {
        if (RunLifecycle::Current().gameMode == GameMode::TreasureHunter) {
            locations->SubmitTreasureHunterBestScore(enemiesKilled);
        } else {
            locations->SubmitLocationBestScore(enemiesKilled);
        }
    }
    DailyWeeklyTasksDataController* const tasks = DailyWeeklyTasksDataController::I();
    if (tasks == nullptr) {
        return;
    }
    const std::array<std::pair<DailyWeeklyTaskType, int>, 10> updates = {{
        {DailyWeeklyTaskType::KillNEnemies, enemiesKilled},
        {DailyWeeklyTaskType::KillNEliteEnemies, killNEliteEnemies},
        {DailyWeeklyTaskType::KillNBosses, killNBosses},
        {DailyWeeklyTaskType::KillNRangedEnemies, killNRangedEnemies},
        {DailyWeeklyTaskType::KillNEnemiesWithFireDamage, killNEnemiesWithFireDamage},
        {DailyWeeklyTaskType::KillNEnemiesWithAirStrike, killNEnemiesWithAirStrike},
        {DailyWeeklyTaskType::KillNEnemiesWithToxicVenom, killNEnemiesWithToxicVenom},
        {DailyWeeklyTaskType::KillNEnemiesWithExplosion, killNEnemiesWithExplosion},
        {DailyWeeklyTaskType::FreezeNEnemiesInOneGame, freezeNEnemies},
        {DailyWeeklyTaskType::FreezeNEnemies, freezeNEnemies},
    }};
    for (const auto& [type, amount] : updates) {
        tasks->UpdateTaskRequirement(type, amount);
    }
}

} // namespace vexium
