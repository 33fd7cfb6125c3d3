// The home page over a player's records: Play's energy gate and fade, the feature buttons' level
// locks, the red dots of the tasks and the calendar, the piggy bank's title countdown and the
// special offer's countdown with its toggle; and the task claimable rule over its counter table.

#include "menus/MenuPlayer.h"
#include "menus/home/HomeMenuController.h"
#include "popups/piggybank/OfferRecords.h"

#include "engine/persist/BinarySerializer.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace vexium;
using menu_test::kNow;
using menu_test::MenuPlayer;
using offer_test::SetOffer;
using offer_test::SetPiggy;

namespace {

// These names must match the files the two controllers open in LoadData. ReloadTasks and
// ReloadCalendar write here, and the shaped record reaches the page only if the controller reads
// the same file.
constexpr const char* kTasksFile = "DailyWeeklyTasksData_offline.dat";
constexpr const char* kCalendarFile = "MonthlyLoginData_offline.dat";

// Builds the page by hand instead of loading it: a root with named children, each handed to the
// controller as a part. The same names serve Shown and TextOf, so a test reads the page by name.
// The page stays inactive until Show, which lets a test set level, energy or records first.
class HomePage {
public:
    explicit HomePage(MenuPlayer& player) : player_(player) {
        engine::World& world = player.World();
        root_ = &world.CreateGameObject("HomePage");
        // Switched off before the component is added, so that the controller first runs as an
        // active object in Show, when its parts and the badge channel are already in place.
        root_->SetActive(false);
        home_ = &root_->AddComponent<HomeMenuController>();
        HomeMenuController::Parts parts;
        parts.cheatsButton = Child("Cheats");
        parts.dailyTasksButton = Child("Tasks");
        parts.dailyTasksButtonLocked = Child("TasksLocked");
        parts.monthlyLoginButton = Child("Calendar");
        parts.monthlyLoginButtonLocked = Child("CalendarLocked");
        parts.chapterChestBadge = Child("ChestBadge");
        parts.dailyWeeklyTasksBadge = Child("TasksBadge");
        parts.monthlyLoginBadge = Child("CalendarBadge");
        parts.specialOfferButton = Child("Offer");
        parts.specialOfferButtonClosed = Child("OfferClosed");
        parts.specialOfferTimerText = Text("OfferTimer");
        parts.specialOfferTimerText2 = Text("OfferTimer2");
        parts.piggyBankTitleText = Text("PiggyTitle");
        parts.piggyBankButtonObject = Child("Piggy");
        parts.piggyBankAmountText = Text("PiggyAmount");
        animation_ = &Child("PiggyAnimation").AddComponent<engine::Animator>();
        parts.piggyBankAnimation = *animation_;
        parts.piggyBankGlowAnimation = Child("PiggyGlow");
        transition_ = &Child("Transition").AddComponent<GameStartTransnition>();
        parts.transitionScreen = *transition_;
        home_->SetParts(std::move(parts));
        // The channel exists by now because its member initializer runs before this constructor
        // body. The page and the test hold the same channel, so a raise from the test reaches the
        // controller.
        home_->SetUpdateBadgesChannel(badges);
    }

    // The frame gives the activated page one update before a test reads it. Tests that loop call
    // this again with the root already active; there it adds only the frame, and a changed record
    // reaches the page through the badge event.
    void Show() {
        root_->SetActive(true);
        player_.Frames(1);
    }
    HomeMenuController& Home() { return *home_; }
    GameStartTransnition& Transition() { return *transition_; }
    // Reads the object's own flag, not that of its parents, so the root's state does not affect
    // the answer. A name that is not found also reads as not shown; a name passed here must
    // therefore match one given to Child in the constructor.
    bool Shown(const char* name) const {
        const engine::Transform* found = root_->GetTransform().Find(name);
        return found != nullptr && found->GetGameObject().ActiveSelf();
    }
    // A missing object gives "(none)", which then shows in the failure message. An object that is
    // found must carry a Text, because the component is used without a check.
    std::string TextOf(const char* name) const {
        const engine::Transform* found = root_->GetTransform().Find(name);
        return found != nullptr ? found->GetGameObject().GetComponent<engine::Text>()->GetText() : "(none)";
    }
    bool Animating() const { return animation_->Enabled(); }

    std::shared_ptr<IntEventChannelSO> badges = std::make_shared<IntEventChannelSO>();

private:
    // Places the object directly under the root, where Shown and TextOf look it up by name.
    engine::GameObject& Child(const char* name) {
        return player_.World().CreateGameObject(name, &root_->GetTransform());
    }
    engine::Text& Text(const char* name) { return Child(name).AddComponent<engine::Text>(); }

    MenuPlayer& player_;
    engine::GameObject* root_ = nullptr;
    HomeMenuController* home_ = nullptr;
    engine::Animator* animation_ = nullptr;
    GameStartTransnition* transition_ = nullptr;
};

// Writes the record to its file and has its owner read it again.
void ReloadTasks(MenuPlayer& player, const DailyWeeklyTasksDataClass& record) {
    // A failed assertion in a void helper returns from the helper alone. The calling test runs on
    // with the old record, and the failure is still reported.
    ASSERT_TRUE(engine::SaveRecordFile(player.World().Data(), kTasksFile, record));
    DailyWeeklyTasksDataController::I()->LoadData();
}

void ReloadCalendar(MenuPlayer& player, const MonthlyLoginDataClass& record) {
    ASSERT_TRUE(engine::SaveRecordFile(player.World().Data(), kCalendarFile, record));
    MonthlyLoginDataController::I()->LoadData();
}

// The default status is Closed, that is, not yet claimed. A task made this way can be claimable
// once its counter reaches the target.
DailyWeeklyTask TaskOf(DailyWeeklyTaskType type, int target,
                       DailyWeeklyTaskStatus status = DailyWeeklyTaskStatus::Closed) {
    DailyWeeklyTask task;
    task.Type = type;
    task.RequiredTarget = target;
    task.Status = status;
    return task;
}

// A task record with no task done and no bar point, so that each case adds only what it tests.
DailyWeeklyTasksDataClass QuietTasks() {
    // Starts from the controller's present record, so fields not named below keep their values.
    // The chest statuses are among them, so a case that depends on a chest sets its status itself.
    DailyWeeklyTasksDataClass record = DailyWeeklyTasksDataController::I()->Progress();
    record.ActiveDailyTasks.clear();
    record.ActiveWeeklyTasks.clear();
    record.ActiveDailyTasksProgress = 0;
    record.ActiveWeeklyTasksProgress = 0;
    // With the counters at zero, a task with a target above zero is not done until a case raises
    // the counter of its kind.
    record.ClearDailyCounters();
    record.ClearWeeklyCounters();
    // Deadlines ahead, so that the reload draws no new sets.
    record.DailyRefreshTime = kNow.AddHours(10.0);
    record.WeeklyRefreshTime = kNow.AddDays(3.0);
    record.SkipRefreshTime = kNow.AddHours(2.0);
    return record;
}

// The player must be declared before the page. Members are built in declaration order and
// destroyed in reverse, and the page keeps a reference to the player and creates its objects in
// the player's world.
class HomeMenu : public ::testing::Test {
protected:
    MenuPlayer player_;
    HomePage page_{player_};
};

TEST_F(HomeMenu, PlayNeedsFiveEnergyAndSpendsItAfterTheFade) {
    // Leaves 4 of the starting 20 energy, one short of the price of a game.
    player_.Energy().UseEnergy(16);
    page_.Show();
    page_.Home().PlayGame();
    EXPECT_FALSE(page_.Home().IsStarting());
    EXPECT_FALSE(page_.Transition().IsRunning());
    EXPECT_EQ(player_.Energy().Progress().TotalEnergy, 4);

    // Brings the energy to exactly 5, so this press also shows that the limit itself is enough.
    player_.Energy().AddEnergy(1, true);
    page_.Home().PlayGame();
    EXPECT_TRUE(page_.Transition().IsRunning());
    // At 60 frames a second this is one second into the fade. The 150 frames after the second
    // press make 3.5 s since the first, so energy still at 5 there proves that the second press
    // restarted the wait.
    player_.Frames(60);
    // A second press during the fade starts it again; the energy goes once.
    page_.Home().PlayGame();
    player_.Frames(150); // 2.5 s: not yet 2.66 s after the second press
    EXPECT_EQ(player_.Energy().Progress().TotalEnergy, 5);
    // Now 170 frames, about 2.83 s, have passed since the second press, which is beyond 2.66 s.
    // The energy falls from 5 to 0; a charge for both presses would need 10.
    player_.Frames(20);
    EXPECT_FALSE(page_.Home().IsStarting());
    EXPECT_EQ(player_.Energy().Progress().TotalEnergy, 0);
}

TEST_F(HomeMenu, FeatureButtonsOpenAtTheirLevels) {
    struct Case {
        int level;
        bool tasksOpen;
        bool calendarOpen;
        bool piggyShown;
    };
    // The levels sit on both sides of each lock: tasks open at 3, the calendar and the piggy bank
    // at 4. One page serves all three rounds. In the first, Show activates it; in the later ones
    // it is already active, and the raised event makes it read the new level.
    for (const Case c :
         {Case{2, false, false, false}, Case{3, true, false, false}, Case{4, true, true, true}}) {
        SCOPED_TRACE(c.level);
        player_.SetLevel(c.level);
        page_.badges->RaiseEvent(0);
        page_.Show();
        EXPECT_EQ(page_.Shown("Tasks"), c.tasksOpen);
        EXPECT_EQ(page_.Shown("TasksLocked"), !c.tasksOpen);
        EXPECT_EQ(page_.Shown("Calendar"), c.calendarOpen);
        EXPECT_EQ(page_.Shown("CalendarLocked"), !c.calendarOpen);
        EXPECT_EQ(page_.Shown("Piggy"), c.piggyShown);
        EXPECT_FALSE(page_.Shown("Cheats"));
    }
}

TEST_F(HomeMenu, PiggyTitleCountsDownFrom320) {
    player_.SetLevel(4);
    // One below the limit of 320: the amount is shown, but the glow, the animation and the
    // countdown stay off even though a refresh time is set.
    SetPiggy(player_, 1, 319, kNow.AddHours(30.0));
    page_.Show();
    EXPECT_EQ(page_.TextOf("PiggyTitle"), "Piggy Bank");
    EXPECT_EQ(page_.TextOf("PiggyAmount"), "319");
    EXPECT_FALSE(page_.Shown("PiggyGlow"));
    EXPECT_FALSE(page_.Animating());

    // The limit itself counts as full. The 30 hours left are one day and 6 hours, so the title
    // reads 06:00:00.
    SetPiggy(player_, 1, 320, kNow.AddHours(30.0));
    page_.badges->RaiseEvent(0);
    EXPECT_TRUE(page_.Shown("PiggyGlow"));
    EXPECT_TRUE(page_.Animating());
    // Whole days are not shown.
    EXPECT_EQ(page_.TextOf("PiggyTitle"), "Refresh in: 06:00:00");
    // The clock and the frames move separately. Advance changes the time that the countdown reads,
    // and the 61 frames, just over a second, let it tick and write the new text.
    player_.World().Clock().Advance(1.0);
    player_.Frames(61);
    EXPECT_EQ(page_.TextOf("PiggyTitle"), "Refresh in: 05:59:59");

    // Bought (back to 160): the next check shows the title and the countdown writes no more.
    SetPiggy(player_, 2, DataController::PiggyBankStartAmount, kNow.AddHours(30.0));
    page_.badges->RaiseEvent(0);
    EXPECT_EQ(page_.TextOf("PiggyTitle"), "Piggy Bank");
    // More than two seconds of frames, enough for a countdown still running to overwrite the
    // title.
    player_.Frames(130);
    EXPECT_EQ(page_.TextOf("PiggyTitle"), "Piggy Bank");
}

TEST_F(HomeMenu, PiggyRefreshTimePassingWhileShownRefreshesTheBank) {
    player_.SetLevel(5);
    // 400 is above the limit, so the page opens with the countdown running and two seconds to go.
    SetPiggy(player_, 1, 400, kNow.AddSeconds(2.0));
    page_.Show();
    EXPECT_EQ(page_.TextOf("PiggyTitle"), "Refresh in: 00:00:02");
    // Puts the time exactly on the refresh time, which already counts as passed.
    player_.World().Clock().Advance(2.0);
    player_.Frames(125);
    EXPECT_EQ(player_.Hub().Progress().PiggyBankCurrentAmount, DataController::PiggyBankStartAmount);
    // The new time is one day after the moment of the refresh. Here that moment equals the old
    // refresh time, so this check does not tell which of the two the day is counted from.
    EXPECT_EQ(player_.Hub().Progress().PiggyBankRefreshTime, kNow.AddSeconds(2.0).AddDays(1.0));
    EXPECT_EQ(page_.TextOf("PiggyTitle"), "Piggy Bank");
}

TEST_F(HomeMenu, SpecialOfferPastDueTogglesAtOnceAndCountsTheNextPeriod) {
    // Unlocked and not bought, with its toggle an hour overdue. Showing the page must lock the
    // offer and start a period of 12 hours from now, not from the missed time, or the text would
    // read 11:00:00.
    SetOffer(player_, true, false, kNow.AddHours(-1.0));
    page_.Show();
    EXPECT_FALSE(player_.Store().Progress().SpecialOfferIsUnlocked);
    EXPECT_FALSE(page_.Shown("Offer"));
    EXPECT_FALSE(page_.Shown("OfferClosed"));
    // Locked, it still counts to the next toggle.
    EXPECT_EQ(page_.TextOf("OfferTimer"), "12:00:00");
    EXPECT_EQ(page_.TextOf("OfferTimer2"), "12:00:00");

    // Twelve hours in seconds, which lands exactly on the next toggle. The 61 frames give the
    // countdown a tick, which unlocks the offer and starts another 12 hours.
    player_.World().Clock().Advance(12.0 * 3600.0);
    player_.Frames(61);
    EXPECT_TRUE(player_.Store().Progress().SpecialOfferIsUnlocked);
    EXPECT_TRUE(page_.Shown("Offer"));
    EXPECT_EQ(page_.TextOf("OfferTimer"), "12:00:00");
    EXPECT_TRUE(page_.Home().IsSpecialOfferCountdownRunning());
}

TEST_F(HomeMenu, ABoughtOfferShowsNoButtonAndNoCountdown) {
    // Unlocked with three hours left, so being bought is what hides the button. Unlike a locked
    // offer, a bought one does not count down either.
    SetOffer(player_, true, true, kNow.AddHours(3.0));
    page_.Show();
    EXPECT_FALSE(page_.Shown("Offer"));
    EXPECT_FALSE(page_.Home().IsSpecialOfferCountdownRunning());
}

TEST_F(HomeMenu, TasksBadgeFollowsTasksAndBarChests) {
    player_.SetLevel(3);
    page_.Show();
    struct Case {
        const char* name;
        std::function<void(DailyWeeklyTasksDataClass&)> shape;
        bool badge;
    };
    // Each entry changes a fresh quiet record, so a badge can come only from what its own function
    // adds.
    const std::vector<Case> cases = {
        {"nothing done", [](DailyWeeklyTasksDataClass&) {}, false},
        {"only a weekly task done",
         [](DailyWeeklyTasksDataClass& r) {
             // The counter equals the target, 3 of 3, and the daily list is empty. The badge
             // therefore has to come from the weekly list.
             r.ActiveWeeklyTasks.push_back(TaskOf(DailyWeeklyTaskType::KillNBosses, 3));
             r.WeeklyBossesKilled = 3;
         },
         true},
        {"a done task already claimed",
         [](DailyWeeklyTasksDataClass& r) {
             r.ActiveDailyTasks.push_back(
                 TaskOf(DailyWeeklyTaskType::KillNBosses, 3, DailyWeeklyTaskStatus::Claimed));
             r.DailyBossesKilled = 3;
         },
         false},
        {"daily bar at 40, chest 1 claimed, chest 2 not",
         [](DailyWeeklyTasksDataClass& r) {
             // The second chest opens at 40 points. The first is marked claimed so that it cannot
             // light the badge in its place; the case at 39 below is one point short.
             r.ActiveDailyTasksProgress = 40;
             r.DailyRewardsStatus[0] = DailyWeeklyTaskStatus::Claimed;
         },
         true},
        {"daily bar at 39, chest 1 claimed",
         [](DailyWeeklyTasksDataClass& r) {
             r.ActiveDailyTasksProgress = 39;
             r.DailyRewardsStatus[0] = DailyWeeklyTaskStatus::Claimed;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DailyWeeklyTasksDataClass record = QuietTasks();
        c.shape(record);
        ReloadTasks(player_, record);
        // The page is already open, and reloading the record does not go through it. The event
        // makes it work out the badge again.
        page_.badges->RaiseEvent(0);
        EXPECT_EQ(page_.Shown("TasksBadge"), c.badge);
    }
}

TEST_F(HomeMenu, TaskRuleReadsTheCounterOfItsKindAndList) {
    DailyWeeklyTasksDataClass record = QuietTasks();
    record.DailyFreezeEnemiesInOneGame = 4;
    // The daily counter of the same kind stays at zero. A daily task with target 9 can therefore
    // pass only if it is measured against this weekly counter.
    record.WeeklyFreezeEnemies = 9;
    record.DailyOpenLootBoxes = 2;
    // The rule is static and receives just the task and its list, so the counters must be in the
    // controller's record before it is asked.
    ReloadTasks(player_, record);
    struct Case {
        DailyWeeklyTaskType type;
        int target;
        bool isWeekly;
        bool claimable;
    };
    // With 2 boxes opened today and none this week, the same target passes in the daily list and
    // fails in the weekly one. The last case compares a target of 0 with a counter of 0, which
    // counts as reached.
    const Case cases[] = {
        // A freeze-in-one-game task in the weekly list is measured against the daily counter.
        {DailyWeeklyTaskType::FreezeNEnemiesInOneGame, 4, true, true},
        {DailyWeeklyTaskType::FreezeNEnemiesInOneGame, 5, true, false},
        {DailyWeeklyTaskType::FreezeNEnemies, 9, false, true},
        {DailyWeeklyTaskType::OpenNLootBoxes, 2, false, true},
        {DailyWeeklyTaskType::OpenNLootBoxes, 2, true, false},
        {DailyWeeklyTaskType::WatchNRewardedVideos, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(HomeMenuController::CheckActiveTaskStatus(TaskOf(c.type, c.target), c.isWeekly),
                  c.claimable);
    }
    // A kind outside the counter table is an error, not a task that is merely unfinished.
    EXPECT_THROW(
        HomeMenuController::CheckActiveTaskStatus(TaskOf(static_cast<DailyWeeklyTaskType>(19), 0), false),
        std::out_of_range);
}

TEST_F(HomeMenu, CalendarBadgeShowsForTodayOrAMilestone) {
    player_.SetLevel(4);
    MonthlyLoginDataClass record = MonthlyLoginDataController::I()->Progress();
    ASSERT_GE(record.MonthlyRewardsStatus.size(), 5u);
    struct Case {
        const char* name;
        int claimedFirstDays;
        bool consecutiveClaimed;
        bool badge;
    };
    // Today is the 5th of the month.
    const Case cases[] = {
        {"today open", 0, false, true},
        {"today claimed", 5, false, false},
        {"a streak of seven with today claimed", 7, false, true},
        {"the streak's milestone taken", 7, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Copied from the record read before the loop, so days claimed in one case do not carry
        // over to the next.
        MonthlyLoginDataClass shaped = record;
        // Index 0 is the 1st of the month, so today, the 5th, is index 4. Five claimed days
        // include today but make a streak of only five. Seven run past today to reach the
        // milestone.
        for (int day = 0; day < c.claimedFirstDays; ++day) {
            shaped.MonthlyRewardsStatus[static_cast<std::size_t>(day)] = MonthlyLoginRewardStatus::Claimed;
        }
        shaped.IsConsecutiveClaimed = c.consecutiveClaimed;
        ReloadCalendar(player_, shaped);
        page_.badges->RaiseEvent(0);
        page_.Show();
        EXPECT_EQ(page_.Shown("CalendarBadge"), c.badge);
    }
}

} // namespace
