/*
 * Drives the home page from records held by other controllers, which are looked up at each use and
 * may be absent. CheckBadgesStatus is the single redraw path: it runs on enable and on each
 * channel raise, and it also starts the two countdowns. The special offer counts in a routine held
 * in timerRoutine_, the piggy bank in a task stopped through a cancellation source. Starting a run
 * is separate: PlayGame checks the energy, and StartGameWithFade waits, hands over to the game and
 * then spends it.
 */
#include "menus/home/HomeMenuController.h"

#include "core/services/ServicesContainer.h"
#include "core/utilities/CountdownText.h"
#include "core/utilities/CustomUtilities.h"
#include "data/energy/EnergyDataController.h"
#include "data/experience/PlayerExperienceService.h"
#include "data/hub/DataController.h"
#include "data/monthly/MonthlyLoginDataController.h"
#include "data/store/StoreDataController.h"
#include "data/tasks/DailyWeeklyTasksDataController.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/core/World.h"
#include "flow/GameManager.h"
#include "flow/MenuManager.h"
#include "flow/playback/AudioManager.h"
#include "menus/notenough/NotEnoughEnergy.h"
#include "popups/chapterchest/ChapterChestRule.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace vexium {

namespace {

// The calendar's milestones: a streak of 7 days, then 14 and 21 days claimed in all.
constexpr int kConsecutiveDays = 7;
constexpr int kCumulativeDays1 = 14;
constexpr int kCumulativeDays2 = 21;

void PlayHomeClick() {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->ClickFX();
    }
}

// A reference that is unset or whose object is gone is skipped, so a scene may leave parts out.
void ShowHomePart(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* const live = object.Get()) {
        live->SetActive(shown);
    }
}

void SetHomeText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* const live = text.Get()) {
        live->SetText(value);
    }
}

// Without the service the level is 0, below each of the unlock levels, so the features stay
// locked.
int HomeAccountLevel() {
    const PlayerExperienceService* const account = ServicesContainer::GetService<PlayerExperienceService>();
    return account != nullptr ? account->CurrentLevel() : 0;
}

bool AnyTaskClaimable(const std::vector<DailyWeeklyTask>& tasks, bool isWeekly) {
    for (const DailyWeeklyTask& task : tasks) {
        if (HomeMenuController::CheckActiveTaskStatus(task, isWeekly)) {
            return true;
        }
    }
    return false;
}

bool SomeMilestoneOpen(int points, const std::vector<DailyWeeklyTaskStatus>& statuses) {
    // The shorter of the two lengths bounds the loop, so a status list with fewer than five
    // entries is never read past its end.
    const std::size_t count = std::min(std::size(HomeMenuController::TaskBarMilestones), statuses.size());
    for (std::size_t i = 0; i < count; ++i) {
        // With 45 points the chests at 20 and 40 are reached: if only the first is claimed the
        // answer is true, and if both are claimed it is false, since 60 is still ahead.
        if (points >= HomeMenuController::TaskBarMilestones[i] &&
            statuses[i] != DailyWeeklyTaskStatus::Claimed) {
            return true;
        }
    }
    return false;
}

} // namespace

int HomeMenuController::TaskCounter(const DailyWeeklyTask& task, bool isWeekly) {
    const DailyWeeklyTasksDataController* const tasks = DailyWeeklyTasksDataController::I();
    if (tasks == nullptr) {
        return 0;
    }
    const DailyWeeklyTasksDataClass& progress = tasks->Progress();
    // The freeze kinds have one counter each, which both lists read: the freezes of the latest run
    // only daily, the freezes in all only weekly.
    const int* counter = isWeekly ? progress.WeeklyCounter(task.Type) : progress.DailyCounter(task.Type);
    // No counter in the task's own list, so the other list is tried before the kind is given up as
    // unknown.
    if (counter == nullptr) {
        counter = isWeekly ? progress.DailyCounter(task.Type) : progress.WeeklyCounter(task.Type);
    }
    if (counter == nullptr) {
        throw std::out_of_range("DailyWeeklyTaskType " + std::to_string(static_cast<int>(task.Type)));
    }
    return *counter;
}

bool HomeMenuController::CheckActiveTaskStatus(const DailyWeeklyTask& task, bool isWeekly) {
    // Answered here because TaskCounter would return 0 without the controller, and 0 would meet a
    // target of 0.
    if (DailyWeeklyTasksDataController::I() == nullptr) {
        return false;
    }
    // The counter is read before the status, so a kind outside the table throws even when the task
    // is already claimed.
    return TaskCounter(task, isWeekly) >= task.RequiredTarget &&
           task.Status != DailyWeeklyTaskStatus::Claimed;
}

bool HomeMenuController::CheckIfSomeTaskRewardsCanBeClaimed() {
    return CheckIfSomeTaskRewardsCanBeClaimed(true) || CheckIfSomeTaskRewardsCanBeClaimed(false);
}

bool HomeMenuController::CheckIfSomeTaskRewardsCanBeClaimed(bool isWeekly) {
    const DailyWeeklyTasksDataController* const tasks = DailyWeeklyTasksDataController::I();
    if (tasks == nullptr) {
        return false;
    }
    const DailyWeeklyTasksDataClass& progress = tasks->Progress();
    return isWeekly ? SomeMilestoneOpen(progress.ActiveWeeklyTasksProgress, progress.WeeklyRewardsStatus)
                    : SomeMilestoneOpen(progress.ActiveDailyTasksProgress, progress.DailyRewardsStatus);
}

bool HomeMenuController::SomeTaskClaimable(bool isWeekly) {
    const DailyWeeklyTasksDataController* const tasks = DailyWeeklyTasksDataController::I();
    if (tasks == nullptr) {
        return false;
    }
    // Stops at the first claimable task. An exception from TaskCounter for an unknown kind passes
    // through to the caller.
    return AnyTaskClaimable(
        isWeekly ? tasks->Progress().ActiveWeeklyTasks : tasks->Progress().ActiveDailyTasks, isWeekly);
}

bool HomeMenuController::IsMonthlyLoginClaimable(int dayOfMonth) {
    const MonthlyLoginDataController* const calendar = MonthlyLoginDataController::I();
    if (calendar == nullptr) {
        return false;
    }
    const MonthlyLoginDataClass& progress = calendar->Progress();
    // Days count from 1 and the list from 0, so day 1 reads entry 0. A day outside the list gives
    // false before the milestones are looked at.
    const int index = dayOfMonth - 1;
    if (index < 0 || index >= static_cast<int>(progress.MonthlyRewardsStatus.size())) {
        return false;
    }
    // A milestone counts whatever today's status is: with 14 days claimed in all and
    // IsCumulative1Claimed still false, the answer is true even if today is already claimed.
    if ((!progress.IsConsecutiveClaimed && calendar->GetTotalConsecutiveClaimed() >= kConsecutiveDays) ||
        (!progress.IsCumulative1Claimed && calendar->GetTotalCumulativeClaimed() >= kCumulativeDays1) ||
        (!progress.IsCumulative2Claimed && calendar->GetTotalCumulativeClaimed() >= kCumulativeDays2)) {
        return true;
    }
    return progress.MonthlyRewardsStatus[static_cast<std::size_t>(index)] == MonthlyLoginRewardStatus::Open;
}

void HomeMenuController::OnEnable() {
    ShowHomePart(parts_.cheatsButton, false);
    ShowHomePart(parts_.chapterChestBadge, false);
    // UpdateTaskButtons leaves this badge alone below TasksLevel, so it has to start hidden here.
    ShowHomePart(parts_.dailyWeeklyTasksBadge, false);
    // Drawn before the listener is added, so a raise made during this first pass does not run the
    // pass again from inside itself.
    CheckBadgesStatus(0);
    if (updateBadgesChannel_ != nullptr && updateBadgesChannel_->onEvent) {
        updateBadgesChannel_->onEvent->AddListener(this, &HomeMenuController::CheckBadgesStatus);
    }
}

void HomeMenuController::OnDisable() {
    if (updateBadgesChannel_ != nullptr && updateBadgesChannel_->onEvent) {
        updateBadgesChannel_->onEvent->RemoveListener(this, &HomeMenuController::CheckBadgesStatus);
    }
    // The piggy bank's task is not touched here; it goes on until its token is cancelled or its
    // loop ends.
    CustomUtilities::DeactivateRoutine(engine::Ref<engine::Component>(*this), timerRoutine_);
}

void HomeMenuController::PlayGame() {
    PlayHomeClick();
    const EnergyDataController* const energy = EnergyDataController::I();
    // A missing controller counts as too little energy. Exactly PlayEnergyCost is enough.
    if (energy == nullptr || energy->Progress().TotalEnergy < PlayEnergyCost) {
        if (NotEnoughEnergy* const prompt = NotEnoughEnergy::I()) {
            prompt->Show();
        }
        return;
    }
    // The handle of a start still waiting is passed on before the new one overwrites it; two
    // starts running side by side would each spend the energy.
    CustomUtilities::DeactivateRoutine(engine::Ref<engine::Component>(*this), startGameRoutine_);
    startGameRoutine_ = StartRoutine(StartGameWithFade());
}

engine::Routine HomeMenuController::StartGameWithFade() {
    // The extra time is waited even without a transition. A transition of 1 second makes the wait
    // 1.66 seconds, in real time, so a stopped time scale does not hold it.
    double wait = StartExtraSeconds;
    if (GameStartTransnition* const transition = parts_.transitionScreen.Get()) {
        transition->StartTransnition();
        wait += transition->TransnitionDuration();
    }
    co_await engine::WaitForSecondsRealtime(wait);
    // Dropped before the hand-over, so the page no longer counts as starting while the menu closes
    // and the run is prepared.
    startGameRoutine_ = {};
    if (MenuManager* const menu = MenuManager::I()) {
        menu->DisableMenu();
    }
    if (GameManager* const game = GameManager::I()) {
        game->PrepareGame(GameMode::Common);
    }
    // Spent once the run is prepared.
    if (EnergyDataController* const energy = EnergyDataController::I()) {
        energy->UseEnergy(PlayEnergyCost);
    }
}

void HomeMenuController::ShowSpecialOffer() {
    PlayHomeClick();
    if (SpecialOffer* const offer = parts_.specialOffer.Get()) {
        offer->Display(nullptr);
    }
}

void HomeMenuController::ShowPiggyBank() {
    PlayHomeClick();
    if (PiggyBank* const piggy = parts_.piggyBank.Get()) {
        piggy->Display(nullptr);
    }
}

void HomeMenuController::OpenTasks() const {
    PlayHomeClick();
    // Calling an empty std::function throws, so a button whose hook was not filled in only plays
    // its click.
    if (hooks_.openTasks) {
        hooks_.openTasks();
    }
}

void HomeMenuController::OpenMonthlyLogin() const {
    PlayHomeClick();
    if (hooks_.openMonthlyLogin) {
        hooks_.openMonthlyLogin();
    }
}

void HomeMenuController::OpenChapterChest() const {
    PlayHomeClick();
    if (hooks_.openChapterChest) {
        hooks_.openChapterChest();
    }
}

// The order of the last two calls matters: UpdateTaskButtons puts the monthly login button back to
// locked, and UpdateMonthlyLogin then opens it if the level allows. The other way round it would
// stay locked at any level.
void HomeMenuController::CheckBadgesStatus(int /*val*/) {
    UpdatePiggyBank();
    UpdateSpecialOfferUI();
    UpdateChapterChestBadge();
    UpdateTaskButtons();
    UpdateMonthlyLogin();
}

void HomeMenuController::UpdatePiggyBank() {
    const DataController* const hub = DataController::I();
    if (hub == nullptr) {
        return;
    }
    const int amount = hub->Progress().PiggyBankCurrentAmount;
    // Written before the level test, so the amount is up to date even while the button is hidden.
    SetHomeText(parts_.piggyBankAmountText, std::to_string(amount));
    if (HomeAccountLevel() < PiggyBankLevel) {
        ShowHomePart(parts_.piggyBankButtonObject, false);
        // The glow stands behind the button, so it goes with it.
        ShowHomePart(parts_.piggyBankGlowAnimation, false);
        return;
    }
    ShowHomePart(parts_.piggyBankButtonObject, true);
    const bool full = amount >= DataController::PiggyBankThreshold;
    if (engine::Animator* const animation = parts_.piggyBankAnimation.Get()) {
        animation->SetEnabled(full);
    }
    ShowHomePart(parts_.piggyBankGlowAnimation, full);
    if (!full) {
        // Cancelled before the plain title is written, so a later tick cannot put the countdown
        // back over it.
        StopPiggyBankCountdown();
        SetHomeText(parts_.piggyBankTitleText, std::string(PiggyBankTitle));
        return;
    }
    // Each pass with a full bank comes here, so a new source and a new task take the place of the
    // countdown already running.
    engine::CancellationTokenSource cancellation =
        CustomUtilities::ConstructLinkedCancellation(*this, refreshTimeCancellationSource_);
    // Nothing awaits the task; cancelling its token is the way to end it early.
    RefreshTimeTask(std::move(cancellation)).Forget();
}

void HomeMenuController::StopPiggyBankCountdown() {
    // Empty until the bank has first been seen full, when there is nothing to stop.
    if (refreshTimeCancellationSource_.has_value()) {
        refreshTimeCancellationSource_->Cancel();
    }
}

// The source is taken by value, so it lives in the coroutine's own frame for as long as the token
// is in use.
engine::Task<void> HomeMenuController::RefreshTimeTask(engine::CancellationTokenSource cancellation) {
    const engine::CancellationToken token = cancellation.Token();
    while (!token.IsCancellationRequested()) {
        DataController* const hub = DataController::I();
        if (hub == nullptr) {
            break;
        }
        // Worked out from the clock on each tick instead of counted down, so late ticks add up to
        // no drift.
        const engine::TimeSpan span = hub->Progress().PiggyBankRefreshTime - GetWorld().Clock().Now();
        SetHomeText(parts_.piggyBankTitleText, std::string(PiggyRefreshPrefix) + CountdownText(span));
        // A refresh time already past ends the loop on the first pass, without any wait.
        if (engine::TotalSeconds(span) <= 0.0) {
            hub->RefreshPiggyBank();
            SetHomeText(parts_.piggyBankTitleText, std::string(PiggyBankTitle));
            break;
        }
        try {
            co_await GetWorld().Tasks().Delay(CountdownTickSeconds, engine::TimeKind::Real, token);
        } catch (const engine::OperationCanceledException&) {
            // Replaced, stopped below the threshold or the page destroyed: nothing more to write.
            co_return;
        }
    }
}

void HomeMenuController::UpdateSpecialOfferUI() {
    StoreDataController* const store = StoreDataController::I();
    if (store == nullptr) {
        return;
    }
    // Comes before the record is read for the buttons, so they show the new period's offer and not
    // the expired one.
    if (store->Progress().SpecialOfferRefreshTime < GetWorld().Clock().Now()) {
        store->RefreshSpecialOffer();
    }
    const SaveShopDataClass& shop = store->Progress();
    ShowHomePart(parts_.specialOfferButton, shop.SpecialOfferIsUnlocked && !shop.SpecialOfferIsBought);
    ShowHomePart(parts_.specialOfferButtonClosed, false);
    CustomUtilities::DeactivateRoutine(engine::Ref<engine::Component>(*this), timerRoutine_);
    // A locked offer still counts down though its button is hidden; a bought one does not, and its
    // next period is picked up by a later badge check.
    if (!shop.SpecialOfferIsBought && GetGameObject().ActiveInHierarchy() && Enabled()) {
        timerRoutine_ = StartRoutine(TimerRoutine());
    }
}

engine::Routine HomeMenuController::TimerRoutine() {
    while (true) {
        StoreDataController* const store = StoreDataController::I();
        if (store == nullptr) {
            co_return;
        }
        const engine::TimeSpan span = store->Progress().SpecialOfferRefreshTime - GetWorld().Clock().Now();
        const std::string text = CountdownText(span);
        SetHomeText(parts_.specialOfferTimerText, text);
        SetHomeText(parts_.specialOfferTimerText2, text);
        // Takes in a span of exactly zero, which the strict comparison in UpdateSpecialOfferUI
        // lets through. The two methods call on each other, so RefreshSpecialOffer has to set a
        // later time for this to settle.
        if (engine::TotalSeconds(span) <= 0.0) {
            store->RefreshSpecialOffer();
            // Starts the countdown of the new period in place of this one.
            timerRoutine_ = {};
            // The handle is already empty at this point; otherwise this call would pass the
            // routine now running to DeactivateRoutine.
            UpdateSpecialOfferUI();
            co_return;
        }
        co_await engine::WaitForSecondsRealtime(CountdownTickSeconds);
    }
}

void HomeMenuController::UpdateChapterChestBadge() {
    ShowHomePart(parts_.chapterChestBadge, ChapterChestRule::IsCurrentClaimable());
}

void HomeMenuController::UpdateTaskButtons() {
    // Both features start out locked, so the early return below needs no clean-up.
    ShowHomePart(parts_.dailyTasksButton, false);
    ShowHomePart(parts_.dailyTasksButtonLocked, true);
    ShowHomePart(parts_.monthlyLoginButton, false);
    ShowHomePart(parts_.monthlyLoginButtonLocked, true);
    if (HomeAccountLevel() < TasksLevel) {
        return;
    }
    ShowHomePart(parts_.dailyTasksButton, true);
    ShowHomePart(parts_.dailyTasksButtonLocked, false);
    // Covers the tasks of both sets as well as the chests on both bars; one hit is enough for the
    // dot.
    const bool claimable =
        SomeTaskClaimable(true) || SomeTaskClaimable(false) || CheckIfSomeTaskRewardsCanBeClaimed();
    ShowHomePart(parts_.dailyWeeklyTasksBadge, claimable);
}

void HomeMenuController::UpdateMonthlyLogin() {
    // The level here is one above that of the tasks, so at account level 3 the tasks are open and
    // the calendar is still locked.
    if (HomeAccountLevel() < MonthlyLoginLevel) {
        return;
    }
    ShowHomePart(parts_.monthlyLoginButton, true);
    ShowHomePart(parts_.monthlyLoginButtonLocked, false);
    const MonthlyLoginDataController* const calendar = MonthlyLoginDataController::I();
    const int day = GetWorld().Clock().Now().Day();
    // IsMonthlyLoginClaimable would answer false for such a day and hide the badge, so the range
    // is tested here first. On the 31st with 30 statuses, the method returns.
    if (calendar == nullptr || day < 1 ||
        day > static_cast<int>(calendar->Progress().MonthlyRewardsStatus.size())) {
        // A calendar not yet renewed for this month leaves the badge as it was.
        return;
    }
    ShowHomePart(parts_.monthlyLoginBadge, IsMonthlyLoginClaimable(day));
}

} // namespace vexium
