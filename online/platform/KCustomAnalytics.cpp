/*
 * Builds analytics event names from fixed words and the caller's arguments and hands them to
 * AnalyticsSink. Parameterless events go through EventLog, while Ad also sends one event with
 * parameters directly. Names that depend on the running location or the equipped weapon are
 * completed from Facts, two callbacks kept in the current game instance and called at the moment
 * of sending. SetFacts therefore has to run before those events if they are to carry real values.
 * For most events the name is the whole payload, so changing a word in one changes what is
 * counted.
 */
#include "online/platform/KCustomAnalytics.h"

#include "core/services/GameInstance.h"
#include "online/platform/AnalyticsSink.h"

#include <optional>
#include <string>
#include <utility>

namespace vexium {

namespace {

// Returns a reference into the current game instance, so SetFacts can assign through it and the
// readers see the new callbacks at once.
KCustomAnalytics::Facts& CurrentFacts() {
    return GameInstance::Current().Part<KCustomAnalytics::Facts>();
}

// "location_{index}_", the active location's index being -1 while there is none.
std::string ActiveLocationPrefix() {
    // Calling an empty std::function throws, so the callback is tested before use. An index of 3
    // gives "location_3_", and an unset callback gives "location_-1_".
    const KCustomAnalytics::Facts& facts = CurrentFacts();
    const int index = facts.activeLocationIndex ? facts.activeLocationIndex() : -1;
    return "location_" + std::to_string(index) + "_";
}

// With active location 3, number 2 and "claimed" this gives "location_3_level_up_2_claimed". The
// trailing underscore comes from the prefix, so none is added before "level_up".
std::string LevelUpName(int levelUpNumber, std::string_view what) {
    return ActiveLocationPrefix() + "level_up_" + std::to_string(levelUpNumber) + "_" + std::string(what);
}

} // namespace

void KCustomAnalytics::TutorialNarrative(int step) {
    EventLog("tutorial_narrative_step_" + std::to_string(step));
}

void KCustomAnalytics::Tutorial(int phase, int subPhase) {
    EventLog("tutorial_phase_" + std::to_string(phase) + "_subPhase_" + std::to_string(subPhase));
}

void KCustomAnalytics::LocationStart() {
    // The start event goes out before the weapon event, which may not follow at all when no weapon
    // name is available.
    EventLog(ActiveLocationPrefix() + "start");
    ActiveWeaponEquipped();
}

void KCustomAnalytics::LocationProgress(int progress) {
    EventLog(ActiveLocationPrefix() + "progress_" + std::to_string(progress));
}

void KCustomAnalytics::LocationFinalBossAppeared() {
    EventLog(ActiveLocationPrefix() + "final_boss_appeared");
}

void KCustomAnalytics::LocationFinalBossKilled() {
    EventLog(ActiveLocationPrefix() + "final_boss_killed");
}

void KCustomAnalytics::LocationFinished() {
    EventLog(ActiveLocationPrefix() + "finished");
}

// The id comes from the caller and not from Facts, so this name does not depend on which location
// is active, or on whether one is.
void KCustomAnalytics::LocationNarrativeAppeared(int locationId) {
    EventLog("location_" + std::to_string(locationId) + "_narrative_appeared");
}

void KCustomAnalytics::LocationNarrativeClosed(int locationId) {
    EventLog("location_" + std::to_string(locationId) + "_narrative_closed");
}

void KCustomAnalytics::LevelUpAppeared(int levelUpNumber) {
    EventLog(LevelUpName(levelUpNumber, "appeared"));
}

void KCustomAnalytics::LevelUpClaimed(int levelUpNumber) {
    EventLog(LevelUpName(levelUpNumber, "claimed"));
}

void KCustomAnalytics::LevelUpRerollStarted(int levelUpNumber) {
    EventLog(LevelUpName(levelUpNumber, "reroll_started"));
}

void KCustomAnalytics::LevelUpRerollFinished(int levelUpNumber) {
    EventLog(LevelUpName(levelUpNumber, "reroll_finished"));
}

void KCustomAnalytics::LevelUpClaimedAfterReroll(int levelUpNumber) {
    EventLog(LevelUpName(levelUpNumber, "claimed_after_reroll"));
}

void KCustomAnalytics::SpecialOfferDisplayed() {
    EventLog("special_offer_displayed");
}

void KCustomAnalytics::SpecialOfferClosed() {
    EventLog("special_offer_closed");
}

void KCustomAnalytics::SpecialOfferGameClosed() {
    EventLog("special_offer_game_closed");
}

void KCustomAnalytics::PiggyBankDisplayed() {
    EventLog("piggy_bank_displayed");
}

void KCustomAnalytics::PiggyBankClosed() {
    EventLog("piggy_bank_closed");
}

void KCustomAnalytics::PiggyBankGameClosed() {
    EventLog("piggy_bank_game_closed");
}

void KCustomAnalytics::MonthlyLoginDisplayed() {
    EventLog("monthly_login_displayed");
}

// The day and the source go into the name as given, without a range check or a check of the word.
void KCustomAnalytics::MonthlyLoginDayRewardClaimed(int day, std::string_view by) {
    EventLog("monthly_login_day_" + std::to_string(day) + "_reward_claimed_by_" + std::string(by));
}

void KCustomAnalytics::ConsecutiveRewardReached() {
    EventLog("monthly_login_consecutive_reward_reached");
}

void KCustomAnalytics::ConsecutiveRewardClaimed() {
    EventLog("monthly_login_consecutive_reward_claimed");
}

// The "one"/"two" and "reward" words stand in a different order in the reached and the claimed names;
// the dashboards count them by these names.
void KCustomAnalytics::CumulativeRewardOneReached() {
    EventLog("monthly_login_cumulative_one_reward_reached");
}

void KCustomAnalytics::CumulativeRewardOneClaimed() {
    EventLog("monthly_login_cumulative_reward_one_claimed");
}

void KCustomAnalytics::CumulativeRewardTwoReached() {
    EventLog("monthly_login_cumulative_two_reward_reached");
}

void KCustomAnalytics::CumulativeRewardTwoClaimed() {
    EventLog("monthly_login_cumulative_reward_two_claimed");
}

void KCustomAnalytics::DailyWeeklyDisplayed() {
    EventLog("daily_weekly_displayed");
}

void KCustomAnalytics::DailyWeeklyTypeDisplayed(std::string_view type) {
    EventLog(std::string(type) + "_opened");
}

// Type "daily", id 4 and by "ad" give "daily_task_4_claimed_by_ad". The type leads the name, so
// daily and weekly tasks with the same id stay apart.
void KCustomAnalytics::DailyWeeklyTaskClaimed(std::string_view type, int id, std::string_view by) {
    EventLog(std::string(type) + "_task_" + std::to_string(id) + "_claimed_by_" + std::string(by));
}

// The number at the end is a count, not a task id as in the event for a single claimed task.
void KCustomAnalytics::DailyWeeklyTasksAmountClaimed(std::string_view type, int amount) {
    EventLog(std::string(type) + "_tasks_amount_claimed_" + std::to_string(amount));
}

// The reached and claimed names differ in more than their last word: number 2 of "weekly" gives
// "weekly_bar_rewards_nr_2_reached" here, but "weekly_bar_reward_2_claimed" below. One cannot be
// derived from the other by swapping the ending.
void KCustomAnalytics::DailyWeeklyBarRewardReached(std::string_view type, int nr) {
    EventLog(std::string(type) + "_bar_rewards_nr_" + std::to_string(nr) + "_reached");
}

void KCustomAnalytics::DailyWeeklyBarRewardClaimed(std::string_view type, int id) {
    EventLog(std::string(type) + "_bar_reward_" + std::to_string(id) + "_claimed");
}

// The name is inserted unchanged, including its case and any spaces, so renaming an augment starts
// a new event name. The same holds for the weapon and evolved events below.
void KCustomAnalytics::AugmentEquipped(std::string_view name) {
    EventLog("augment_" + std::string(name) + "_equipped");
}

void KCustomAnalytics::WeaponEquipped(std::string_view name) {
    EventLog("weapon_" + std::string(name) + "_equipped");
}

void KCustomAnalytics::AugmentEvolved(std::string_view name) {
    EventLog("augment_" + std::string(name) + "_evolved");
}

void KCustomAnalytics::WeaponEvolved(std::string_view name) {
    EventLog("weapon_" + std::string(name) + "_evolved");
}

void KCustomAnalytics::TrialsMenuOpened() {
    EventLog("trials_menu_opened");
}

void KCustomAnalytics::TreasureHunterModeStarted() {
    EventLog("treasure_hunter_mode_started");
}

void KCustomAnalytics::TreasureHunterModeResult(bool status) {
    // "loose" as the dashboards have always counted it.
    EventLog(std::string("treasure_hunter_mode_result_") + (status ? "win" : "loose"));
}

void KCustomAnalytics::LevelUp(int level) {
    EventLog("player_level_up_" + std::to_string(level));
}

void KCustomAnalytics::ActiveWeaponEquipped() {
    const Facts& facts = CurrentFacts();
    // An unset callback and a callback that reports no weapon both end as an empty optional, so
    // one test covers both and nothing is sent.
    if (const std::optional<std::string> weapon =
            facts.equippedWeaponName ? facts.equippedWeaponName() : std::nullopt) {
        EventLog("equipped_weapon_" + *weapon);
    }
}

void KCustomAnalytics::Ad(const AdParams& params) {
    // The outcome travels only as a parameter of this first event; the second one puts the
    // placement in its name and carries no status.
    AnalyticsSink::Send(AnalyticsSink::kEvents, "rewarded_ad_watched",
                        {{"ad_status", std::string(AdStatusName(params.adStatus))},
                         {"ad_placement_name", params.placementName},
                         {"ad_placement_id", params.placementId}});
    EventLog("rewarded_ad_watched_" + params.placementName);
}

void KCustomAnalytics::AdInterstitial() {
    EventLog("interstitial_ad_displayed");
}

void KCustomAnalytics::EventLog(std::string_view log) {
    AnalyticsSink::Send(AnalyticsSink::kEvents, log);
}

std::string_view KCustomAnalytics::AdStatusName(AdStatus status) {
    switch (status) {
    case AdStatus::Failed:
        return "Failed";
    case AdStatus::Skipped:
        return "Skipped";
    case AdStatus::Finished:
        return "Finished";
    }
    // Reached only by a value that matches none of the cases above; it keeps the function from
    // ending without a return value.
    return "Failed";
}

void KCustomAnalytics::SetFacts(Facts facts) {
    // Replaces both callbacks together, so a member left empty in the new set also clears the
    // earlier one. They are called again for later events, so whatever they capture by reference
    // must outlive their use here.
    CurrentFacts() = std::move(facts);
}

} // namespace vexium
