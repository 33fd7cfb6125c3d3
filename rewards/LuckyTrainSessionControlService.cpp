/*
 * Turns a location's schedule into case drops spread over the kills of a run. Starting a session
 * counts the location's eligible enemies and gives each schedule unit a countdown; each reported
 * kill then lowers the countdown of one unit, and a countdown that runs out drops a case and draws
 * the next. DrawCountdown and DropCase call each other, so a unit short of room sheds cases until
 * the rest fit. Configs must be set before InitializeService, and the run context before
 * StartSession.
 */
#include "rewards/LuckyTrainSessionControlService.h"

#include "core/services/ServicesContainer.h"
#include "core/utilities/EnumExtensions.h"
#include "enemies/shared/LocationConfigSO.h"
#include "enemies/shared/LocationController.h"
#include "enemies/shared/SpawnPoint.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "hero/HeroController.h"
#include "rewards/LootSpawnService.h"

#include <algorithm>
#include <cmath>

namespace vexium {

void LuckyTrainSessionControlService::InitializeService() {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    // Despite its name the set holds the kinds that do count: each defined kind absent from the
    // limitation list. Without a limitation config they all count. It is built once, so a later
    // SetConfigs does not change it.
    enemiesLimitationHashSet_.clear();
    for (const EnumNameEntry<EnemyType>& kind : EnumNames<EnemyType>::entries) {
        if (kind.value == EnemyType::Undefined) {
            continue;
        }
        const bool listed = enemiesDropLimitation_ &&
                            std::find(enemiesDropLimitation_->EnemiesLimitationList().begin(),
                                      enemiesDropLimitation_->EnemiesLimitationList().end(),
                                      kind.value) != enemiesDropLimitation_->EnemiesLimitationList().end();
        if (!listed) {
            enemiesLimitationHashSet_.insert(kind.value);
        }
    }
}

int LuckyTrainSessionControlService::MinSpawnEnemiesDelay() const {
    return luckyTrainSpawnContainer_ ? luckyTrainSpawnContainer_->MinSpawnEnemiesDelay()
                                     : LuckyTrainSpawnContainerSo::DefaultMinSpawnEnemiesDelay;
}

void LuckyTrainSessionControlService::StartSession() {
    if (isActivationPossible_) {
        ActivateNewSession();
    }
}

// The cells and the location's enemy count stay readable after the end; only the kill count and
// the active flag are reset. ActivateNewSession does not reset the kill count itself, so this or
// ToDefaultState has to run between two sessions.
void LuckyTrainSessionControlService::FinishSession() {
    activeSessionEnemiesDiedCount_ = 0;
    activated_ = false;
}

void LuckyTrainSessionControlService::ToDefaultState() {
    activeSessionEnemiesDiedCount_ = 0;
    activated_ = false;
}

void LuckyTrainSessionControlService::ActivateNewSession() {
    const RunContext* const run = run_.get();
    const LocationController* const location = run != nullptr ? run->location.Get() : nullptr;
    const std::shared_ptr<const LocationConfigSO> config =
        location != nullptr ? location->locationConfig : nullptr;
    if (!config) {
        return;
    }
    const LocationType type = config->AttachedLocationType();
    if (!luckyTrainSpawnContainer_ || !luckyTrainSpawnContainer_->ContainsKey(type)) {
        engine::Log::Error("Don't have a " + EnumExtensions::NameOf(type) + " lucky case schedule!");
        return;
    }
    activeTrainSpawnConfig_ = (*luckyTrainSpawnContainer_)[type];
    // Only kinds that count are summed, since this total is what the kill shares are measured
    // against. Reported kills must be filtered by the same rule, as
    // TrySpawnLuckyTrainCaseOnEnemyDeath does not see the kind.
    int counted = 0;
    for (const WaveConfigs& wave : config->waveConfigs) {
        for (const EnemyConfig& enemy : wave.enemyConfigs) {
            if (IsEnemyRandomDropAvailable(enemy.type)) {
                counted += enemy.count;
            }
        }
    }
    // Past this point the total is above 0, so the divisions by it are defined.
    if (counted <= 0 || !activeTrainSpawnConfig_) {
        engine::Log::Warning("Enemies count is less or equal to 0!!!");
        return;
    }
    activeLocationEnemiesCount_ = counted;
    luckyTrainSpawnedChestsDict_.clear();
    for (std::size_t i = 0; i < activeTrainSpawnConfig_->Count(); ++i) {
        const int unit = static_cast<int>(i);
        luckyTrainSpawnedChestsDict_[unit] = {(*activeTrainSpawnConfig_)[i].SpawnCount(), 0};
        DrawCountdown(unit);
    }
    // Set last, once the schedule, the total and the cells are in place, because the kill handler
    // uses all three without checking them.
    activated_ = true;
}

// Shares the kills left in the window among the cases left. With 100 enemies, a window of 0.25 to
// 0.75, 2 cases and no kills yet, 50 kills make 25 for each case, so with a least delay of 5 the
// countdown is drawn between 5 and 25.
void LuckyTrainSessionControlService::DrawCountdown(int unit) {
    LuckyTrainChestSpawnCell& cell = luckyTrainSpawnedChestsDict_[unit];
    if (cell.chestSpawnRemain <= 0) {
        cell.nextSpawnChestEnemies = LuckyTrainChestSpawnCell::NoMoreChests;
        return;
    }
    const LuckyTrainSpawnUnit& config = (*activeTrainSpawnConfig_)[static_cast<std::size_t>(unit)];
    const float done =
        static_cast<float>(activeSessionEnemiesDiedCount_) / static_cast<float>(activeLocationEnemiesCount_);
    const float lower = std::max(done, config.MinSpawnKillPercentage());
    // Once the kills have passed the window's end the width clamps to 0, and the cases left drop
    // at once.
    const float width = std::clamp(config.MaxSpawnKillPercentage() - lower, 0.0f, 1.0f);
    const float killsInWindow = std::floor(width * static_cast<float>(activeLocationEnemiesCount_));
    const float window = std::floor(killsInWindow / static_cast<float>(cell.chestSpawnRemain));
    const int least = MinSpawnEnemiesDelay();
    // Too little room for the least delay. With 8 kills, 2 cases and a delay of 5, 4 is too few
    // and one case drops now; the other then has all 8 and gets a normal countdown.
    if (window < static_cast<float>(least)) {
        DropCase(unit, LocationPoint());
        return;
    }
    // A window of exactly the least delay leaves one countdown: the least delay itself.
    const int top = static_cast<int>(window);
    cell.nextSpawnChestEnemies = top > least ? GetWorld().Rng().Range(least, top) : least;
}

void LuckyTrainSessionControlService::DropCase(int unit, engine::Vector2 position) {
    // The reference survives the nested DrawCountdown call, as std::map does not move its
    // elements.
    LuckyTrainChestSpawnCell& cell = luckyTrainSpawnedChestsDict_[unit];
    if (cell.chestSpawnRemain <= 0) {
        return;
    }
    // The case is taken off before the next countdown is drawn, so the recursion ends at 0. It
    // counts as spent even when there is no loot service.
    --cell.chestSpawnRemain;
    DrawCountdown(unit);
    if (LootSpawnService* const loot = ServicesContainer::GetService<LootSpawnService>()) {
        loot->SpawnLuckyTrainCase(position, 1);
    }
}

void LuckyTrainSessionControlService::TrySpawnLuckyTrainCaseOnEnemyDeath(engine::Vector2 position) {
    if (!activated_) {
        return;
    }
    ++activeSessionEnemiesDiedCount_;
    // The clamp keeps the share at 1 when more kills are reported than were counted, say 101 of
    // 100.
    const float share = std::clamp(static_cast<float>(activeSessionEnemiesDiedCount_) /
                                       static_cast<float>(activeLocationEnemiesCount_),
                                   0.0f, 1.0f);
    for (std::size_t i = 0; i < activeTrainSpawnConfig_->Count(); ++i) {
        if (!(*activeTrainSpawnConfig_)[i].IsInRange(share)) {
            continue;
        }
        const int unit = static_cast<int>(i);
        LuckyTrainChestSpawnCell& cell = luckyTrainSpawnedChestsDict_[unit];
        // A unit with no cases left is lowered too, but starts from 10000000 and so stays far from
        // 0.
        --cell.nextSpawnChestEnemies;
        if (cell.nextSpawnChestEnemies <= 0) {
            DropCase(unit, position);
        }
        // Only the first matching unit gets the kill, even if its cases are spent, so where
        // windows overlap the earlier one hides the later.
        return;
    }
}

engine::Vector2 LuckyTrainSessionControlService::LocationPoint() const {
    const RunContext* const run = run_.get();
    const LocationController* const location = run != nullptr ? run->location.Get() : nullptr;
    if (location != nullptr && location->locationConfig) {
        if (const SpawnPoint* const centre = location->locationConfig->centerSpawnPoint.Get()) {
            const engine::Vector3 at = centre->GetTransform().Position();
            return {at.x, at.y};
        }
    }
    const HeroController* const hero = run != nullptr ? run->hero.Get() : nullptr;
    // With neither a centre nor a hero the point is the origin.
    const engine::Vector3 at = hero != nullptr ? hero->GetTransform().Position() : engine::Vector3{};
    return {at.x, at.y};
}

} // namespace vexium
