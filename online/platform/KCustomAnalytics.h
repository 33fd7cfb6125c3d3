#pragma once

#include "online/platform/AdParams.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vexium {

// Named analytics events, each sent with no parameters unless said otherwise, through the analytics
// sink (AnalyticsSink). "{index}" is the active location's index.
class KCustomAnalytics {
public:
    KCustomAnalytics() = delete;

    // "tutorial_narrative_step_{step}".
    static void TutorialNarrative(int step);
    // "tutorial_phase_{phase}_subPhase_{subPhase}".
    static void Tutorial(int phase, int subPhase);

    // "location_{index}_start", then "equipped_weapon_" with the equipped weapon's name.
    static void LocationStart();
    // "location_{index}_progress_{progress}".
    static void LocationProgress(int progress);
    // "location_{index}_final_boss_appeared": the final boss's spawn mark is shown.
    static void LocationFinalBossAppeared();
    // "location_{index}_final_boss_killed".
    static void LocationFinalBossKilled();
    // "location_{index}_finished".
    static void LocationFinished();
    // "location_{locationId}_narrative_appeared" / "_narrative_closed".
    static void LocationNarrativeAppeared(int locationId);
    static void LocationNarrativeClosed(int locationId);

    // "location_{index}_level_up_{number}_appeared": the level-up pick was shown, the number-th time
    // in this run.
    static void LevelUpAppeared(int levelUpNumber);
    // "location_{index}_level_up_{number}_claimed".
    static void LevelUpClaimed(int levelUpNumber);
    // "location_{index}_level_up_{number}_reroll_started" / "_reroll_finished": a rewarded ad for new
    // offers was asked for / watched to its reward.
    static void LevelUpRerollStarted(int levelUpNumber);
    static void LevelUpRerollFinished(int levelUpNumber);
    // "location_{index}_level_up_{number}_claimed_after_reroll".
    static void LevelUpClaimedAfterReroll(int levelUpNumber);

    static void SpecialOfferDisplayed();
    static void SpecialOfferClosed();
    // The game lost focus while the special offer was shown.
    static void SpecialOfferGameClosed();
    static void PiggyBankDisplayed();
    static void PiggyBankClosed();
    static void PiggyBankGameClosed();

    static void MonthlyLoginDisplayed();
    // "monthly_login_day_{day}_reward_claimed_by_{by}".
    static void MonthlyLoginDayRewardClaimed(int day, std::string_view by);
    static void ConsecutiveRewardReached();
    static void ConsecutiveRewardClaimed();
    static void CumulativeRewardOneReached();
    static void CumulativeRewardOneClaimed();
    static void CumulativeRewardTwoReached();
    static void CumulativeRewardTwoClaimed();

    static void DailyWeeklyDisplayed();
    // "{type}_opened": type "daily" or "weekly".
    static void DailyWeeklyTypeDisplayed(std::string_view type);
    // "{type}_task_{id}_claimed_by_{by}": by "completion" or "ad".
    static void DailyWeeklyTaskClaimed(std::string_view type, int id, std::string_view by);
    // "{type}_tasks_amount_claimed_{amount}": amount the claimed tasks of that set.
    static void DailyWeeklyTasksAmountClaimed(std::string_view type, int amount);
    // "{type}_bar_rewards_nr_{nr}_reached": nr the bar chest number.
    static void DailyWeeklyBarRewardReached(std::string_view type, int nr);
    // "{type}_bar_reward_{id}_claimed".
    static void DailyWeeklyBarRewardClaimed(std::string_view type, int id);

    // "augment_{name}_equipped", "weapon_{name}_equipped", "augment_{name}_evolved",
    // "weapon_{name}_evolved".
    static void AugmentEquipped(std::string_view name);
    static void WeaponEquipped(std::string_view name);
    static void AugmentEvolved(std::string_view name);
    static void WeaponEvolved(std::string_view name);

    static void TrialsMenuOpened();
    static void TreasureHunterModeStarted();
    // "treasure_hunter_mode_result_win" or "treasure_hunter_mode_result_loose".
    static void TreasureHunterModeResult(bool status);
    // "player_level_up_" followed by the new account level.
    static void LevelUp(int level);
    // "equipped_weapon_" followed by the name of the weapon the run starts with.
    static void ActiveWeaponEquipped();

    // "rewarded_ad_watched" with "ad_status", "ad_placement_name" and "ad_placement_id", then
    // "rewarded_ad_watched_" followed by the placement's name.
    static void Ad(const AdParams& params);
    // "interstitial_ad_displayed".
    static void AdInterstitial();

    // The shared sender of every parameterless event.
    static void EventLog(std::string_view log);

    // The name of an ad outcome as the events carry it.
    static std::string_view AdStatusName(AdStatus status);

    // What the events carry of the player's data, which sits above the analytics: the active
    // location's index (-1 when there is none) and the equipped weapon's name (none: no event),
    // read as each event is sent. The game's composition hands them over with the player's data;
    // until then the events name location -1 and no weapon.
    struct Facts {
        std::function<int()> activeLocationIndex;
        std::function<std::optional<std::string>()> equippedWeaponName;
    };
    static void SetFacts(Facts facts);
};

} // namespace vexium
