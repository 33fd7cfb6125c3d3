#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vexium {

// Named analytics events. No analytics service is connected yet: every event goes to the engine log
// at debug level, so what would be sent stays visible.
class KCustomAnalytics {
public:
    KCustomAnalytics() = delete;

    // "player_level_up_" followed by the new account level.
    static void LevelUp(int level);
    // "{type}_tasks_amount_claimed_{amount}": type "daily" or "weekly", amount the claimed tasks of
    // that set.
    static void DailyWeeklyTasksAmountClaimed(std::string_view type, int amount);
    // "{type}_bar_rewards_nr_{nr}_reached": type "daily" or "weekly", nr the bar chest number 1 to 5.
    static void DailyWeeklyBarRewardReached(std::string_view type, int nr);

    // "location_{index}_level_up_{number}_appeared": the level-up pick was shown, the number-th time
    // in this run.
    static void LevelUpAppeared(int levelUpNumber);
    // "location_{index}_level_up_{number}_reroll_started" / "_reroll_finished": a rewarded ad for new
    // offers was asked for / watched to its reward.
    static void LevelUpRerollStarted(int levelUpNumber);
    static void LevelUpRerollFinished(int levelUpNumber);
    // "location_{index}_level_up_{number}_claimed" / "_claimed_after_reroll".
    static void LevelUpClaimed(int levelUpNumber);
    static void LevelUpClaimedAfterReroll(int levelUpNumber);
    // "location_{index}_start" with the active location's index, then the equipped weapon.
    static void LocationStart();
    // "location_{index}_progress_{progress}".
    static void LocationProgress(int progress);
    // "location_{index}_final_boss_killed".
    static void LocationFinalBossKilled();
    // "location_{index}_final_boss_appeared": the final boss's spawn mark is shown.
    static void LocationFinalBossAppeared();
    // "location_{index}_finished".
    static void LocationFinished();
    static void TreasureHunterModeStarted();
    // "treasure_hunter_mode_result_win" or "treasure_hunter_mode_result_loose".
    static void TreasureHunterModeResult(bool status);
    // "equipped_weapon_" followed by the name of the weapon the run starts with.
    static void ActiveWeaponEquipped();

    // The shared sender of every event.
    static void EventLog(std::string_view log);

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
