#include "online/platform/KCustomAnalytics.h"

#include "core/services/GameInstance.h"
#include "engine/platform/Log.h"

#include <optional>
#include <string>
#include <utility>

namespace vexium {

namespace {

KCustomAnalytics::Facts& CurrentFacts() {
    return GameInstance::Current().Part<KCustomAnalytics::Facts>();
}

// The active location's index, or -1 while there is none.
int ActiveLocationIndex() {
    const KCustomAnalytics::Facts& facts = CurrentFacts();
    return facts.activeLocationIndex ? facts.activeLocationIndex() : -1;
}

} // namespace

void KCustomAnalytics::LocationStart() {
    EventLog("location_" + std::to_string(ActiveLocationIndex()) + "_start");
    ActiveWeaponEquipped();
}

void KCustomAnalytics::LocationProgress(int progress) {
    EventLog("location_" + std::to_string(ActiveLocationIndex()) + "_progress_" + std::to_string(progress));
}

void KCustomAnalytics::LevelUpAppeared(int levelUpNumber) {
    EventLog("location_" + std::to_string(ActiveLocationIndex()) + "_level_up_" +
             std::to_string(levelUpNumber) + "_appeared");
}

void KCustomAnalytics::LevelUpRerollStarted(int levelUpNumber) {
    EventLog("location_" + std::to_string(ActiveLocationIndex()) + "_level_up_" +
             std::to_string(levelUpNumber) + "_reroll_started");
}

void KCustomAnalytics::LevelUpRerollFinished(int levelUpNumber) {
    EventLog("location_" + std::to_string(ActiveLocationIndex()) + "_level_up_" +
             std::to_string(levelUpNumber) + "_reroll_finished");
}

void KCustomAnalytics::LevelUpClaimed(int levelUpNumber) {
    EventLog("location_" + std::to_string(ActiveLocationIndex()) + "_level_up_" +
             std::to_string(levelUpNumber) + "_claimed");
}

void KCustomAnalytics::LevelUpClaimedAfterReroll(int levelUpNumber) {
    EventLog("location_" + std::to_string(ActiveLocationIndex()) + "_level_up_" +
             std::to_string(levelUpNumber) + "_claimed_after_reroll");
}

void KCustomAnalytics::LocationFinalBossKilled() {
    EventLog("location_" + std::to_string(ActiveLocationIndex()) + "_final_boss_killed");
}

void KCustomAnalytics::LocationFinalBossAppeared() {
    EventLog("location_" + std::to_string(ActiveLocationIndex()) + "_final_boss_appeared");
}

void KCustomAnalytics::LocationFinished() {
    EventLog("location_" + std::to_string(ActiveLocationIndex()) + "_finished");
}

void KCustomAnalytics::TreasureHunterModeStarted() {
    EventLog("treasure_hunter_mode_started");
}

void KCustomAnalytics::TreasureHunterModeResult(bool status) {
    EventLog(std::string("treasure_hunter_mode_result_") + (status ? "win" : "loose"));
}

void KCustomAnalytics::ActiveWeaponEquipped() {
    const Facts& facts = CurrentFacts();
    if (const std::optional<std::string> weapon =
            facts.equippedWeaponName ? facts.equippedWeaponName() : std::nullopt) {
        EventLog("equipped_weapon_" + *weapon);
    }
}

void KCustomAnalytics::SetFacts(Facts facts) {
    CurrentFacts() = std::move(facts);
}

void KCustomAnalytics::LevelUp(int level) {
    EventLog("player_level_up_" + std::to_string(level));
}

void KCustomAnalytics::DailyWeeklyTasksAmountClaimed(std::string_view type, int amount) {
    EventLog(std::string(type) + "_tasks_amount_claimed_" + std::to_string(amount));
}

void KCustomAnalytics::DailyWeeklyBarRewardReached(std::string_view type, int nr) {
    EventLog(std::string(type) + "_bar_rewards_nr_" + std::to_string(nr) + "_reached");
}

void KCustomAnalytics::EventLog(std::string_view log) {
    engine::Log::Debug("Analytics event: " + std::string(log));
}

} // namespace vexium
