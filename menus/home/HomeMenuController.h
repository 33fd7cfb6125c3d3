#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "core/ui/GameStartTransnition.h"
#include "data/tasks/DailyWeeklyTask.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "popups/offer/OfferPopUp.h"
#include "popups/piggybank/PiggyBank.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace vexium {

// The home page: the Play button, which starts a run for 5 energy behind the start-of-run fade, and
// around it the entry buttons of the live features, each locked below its account level and marked
// with a red dot when something can be claimed. The piggy bank shows its amount and, once full
// enough to buy, a countdown to its refresh in its title; the special offer counts down to its next
// change. Every badge and lock is worked out again from the player's records whenever the page is
// enabled and on each raise of the badge update channel.
class HomeMenuController : public engine::Component {
public:
    static constexpr int PlayEnergyCost = 5;
    static constexpr int TasksLevel = 3;
    static constexpr int MonthlyLoginLevel = 4;
    static constexpr int PiggyBankLevel = 4;
    static constexpr double StartExtraSeconds = 0.66;
    static constexpr double CountdownTickSeconds = 1.0;
    static constexpr std::string_view PiggyBankTitle = "Piggy Bank";
    static constexpr std::string_view PiggyRefreshPrefix = "Refresh in: ";
    // The points of the five chests on each task bar.
    static constexpr int TaskBarMilestones[] = {20, 40, 60, 80, 100};

    // The Play button.
    void PlayGame();
    void ShowSpecialOffer();
    void ShowPiggyBank();
    // The badge update channel's listener; the value is ignored.
    void CheckBadgesStatus(int val);

    // The counter the task's kind reads in its list (0 without the task owner). Throws
    // std::out_of_range for a kind outside the task table.
    static int TaskCounter(const DailyWeeklyTask& task, bool isWeekly);
    // The task claimable rule: the counter the task's kind reads in its list has reached its target
    // and the task is not claimed. Throws std::out_of_range for a kind outside the task table.
    static bool CheckActiveTaskStatus(const DailyWeeklyTask& task, bool isWeekly);
    // Some chest on the weekly or the daily bar whose points are reached is not claimed yet.
    static bool CheckIfSomeTaskRewardsCanBeClaimed();
    // The same for the weekly or the daily bar alone.
    static bool CheckIfSomeTaskRewardsCanBeClaimed(bool isWeekly);
    // Some task of the weekly or the daily set can be claimed.
    static bool SomeTaskClaimable(bool isWeekly);
    // Some milestone of the monthly calendar can be claimed, or today is still open.
    static bool IsMonthlyLoginClaimable(int dayOfMonth);

    bool IsStarting() const { return IsRoutineRunning(startGameRoutine_); }
    bool IsSpecialOfferCountdownRunning() const { return IsRoutineRunning(timerRoutine_); }

    // What a click on a feature button opens; the menu's composition fills these in.
    struct FeatureHooks {
        std::function<void()> openTasks;
        std::function<void()> openMonthlyLogin;
        std::function<void()> openChapterChest;
    };
    void OpenTasks() const;
    void OpenMonthlyLogin() const;
    void OpenChapterChest() const;

    // Scene set-up, before the page wakes.
    struct Parts {
        engine::Ref<engine::GameObject> cheatsButton;
        engine::Ref<engine::GameObject> dailyTasksButton;
        engine::Ref<engine::GameObject> dailyTasksButtonLocked;
        engine::Ref<engine::GameObject> monthlyLoginButton;
        engine::Ref<engine::GameObject> monthlyLoginButtonLocked;
        engine::Ref<GameStartTransnition> transitionScreen;
        engine::Ref<engine::GameObject> chapterChestBadge;
        engine::Ref<engine::GameObject> dailyWeeklyTasksBadge;
        engine::Ref<engine::GameObject> monthlyLoginBadge;
        engine::Ref<SpecialOffer> specialOffer;
        engine::Ref<engine::GameObject> specialOfferButton;
        engine::Ref<engine::GameObject> specialOfferButtonClosed;
        engine::Ref<engine::Text> specialOfferTimerText;
        engine::Ref<engine::Text> specialOfferTimerText2;
        engine::Ref<engine::Text> piggyBankTitleText;
        engine::Ref<PiggyBank> piggyBank;
        engine::Ref<engine::GameObject> piggyBankButtonObject;
        engine::Ref<engine::Text> piggyBankAmountText;
        engine::Ref<engine::Animator> piggyBankAnimation;
        engine::Ref<engine::GameObject> piggyBankGlowAnimation;
    };
    void SetParts(Parts parts) { parts_ = std::move(parts); }
    void SetUpdateBadgesChannel(std::shared_ptr<IntEventChannelSO> channel) {
        updateBadgesChannel_ = std::move(channel);
    }
    void SetFeatureHooks(FeatureHooks hooks) { hooks_ = std::move(hooks); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdatePiggyBank();
    void UpdateChapterChestBadge();
    void UpdateTaskButtons();
    void UpdateMonthlyLogin();
    void UpdateSpecialOfferUI();
    void StopPiggyBankCountdown();
    engine::Routine TimerRoutine();
    engine::Routine StartGameWithFade();
    engine::Task<void> RefreshTimeTask(engine::CancellationTokenSource cancellation);

    Parts parts_;
    FeatureHooks hooks_;
    std::shared_ptr<IntEventChannelSO> updateBadgesChannel_;
    engine::RoutineHandle timerRoutine_;
    engine::RoutineHandle startGameRoutine_;
    std::optional<engine::CancellationTokenSource> refreshTimeCancellationSource_;
};

} // namespace vexium
