// The daily and weekly tasks popup in a booted game: the rows' order and looks, a claim by click, the
// skip by rewarded ad (refused offline, not given by an ad closed early, then blocked for every row),
// the go-now buttons, the points bar with its chests taken in order through the reward popup, the
// toggle's red dots and the renewal countdowns.

#include "core/events/ListenerToken.h"
#include "core/services/ServicesContainer.h"
#include "core/utilities/CountdownText.h"
#include "data/experience/PlayerExperienceService.h"
#include "data/hub/AuthConnectionProvider.h"
#include "data/tasks/DailyWeeklyTasksDataController.h"
#include "engine/persist/BinarySerializer.h"
#include "engine/persist/JsonValue.h"
#include "engine/platform/Log.h"
#include "engine/ui/UiQueries.h"
#include "flow/RunTestSupport.h"
#include "menus/MenuGlobalText.h"
#include "menus/NavigationController.h"
#include "menus/home/HomeMenuController.h"
#include "menus/tasks/DailyWeeklyTaskRewardsSO.h"
#include "menus/tasks/DailyWeeklyTasks.h"
#include "menus/tasks/DailyWeeklyTasksRewardsPanel.h"
#include "menus/tasks/TaskContainer.h"
#include "online/Advertisement.h"
#include "online/LocalAdProvider.h"
#include "popups/RewardPopUpController.h"
#include "popups/chapterchest/ChapterChest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace vexium;

namespace {

// Runs the popup in a whole booted session: the fixture tests build a record with Quiet, have
// Reload put it on disk and the data controller read it back, then open the popup and press its
// buttons by their names in the scene. Results are read from two sides, the record the controller
// holds and what the rows, the bar and the chests show. The record has to be in place before the
// popup opens, as nothing sets single fields on the live one. The last test needs no session and
// checks only how the chest rewards are read from JSON.
constexpr std::string_view kTasksFilePrefix = "DailyWeeklyTasksData_";
constexpr engine::NetworkReachability kOnline = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
// Deadlines are counted from the session's launch time and not from the machine's clock, so the
// countdown texts can be compared exactly.
const engine::DateTime kNow = startup_test::kLaunchTime;

// Closed stands both for an open task and for one ready to claim. Readiness comes from the counter
// against RequiredTarget: a Closed task with target 40 is claimable at 50 kills.
DailyWeeklyTask TaskOf(int id, DailyWeeklyTaskType type, int target, int points,
                       GoToOption goTo = GoToOption::Home,
                       DailyWeeklyTaskStatus status = DailyWeeklyTaskStatus::Closed) {
    DailyWeeklyTask task;
    task.Id = id;
    task.Name = "Task number " + std::to_string(id);
    task.Type = type;
    task.RequiredTarget = target;
    // A claim adds this amount to the points of the task's list: 20 here takes
    // ActiveDailyTasksProgress from 0 to 20.
    task.XpReward = points;
    task.GoTo = goTo;
    task.Status = status;
    return task;
}

class DailyWeeklyTasksTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The session is started here and not in a constructor, because gtest's fatal asserts
        // can't be used in one.
        session_.emplace(folder_.Path(), kOnline);
        ASSERT_TRUE(session_->Booted());
        // The helpers below use both singletons without a check. A fatal failure in SetUp skips
        // the test body, so a missing one ends as a readable failure.
        ASSERT_NE(DailyWeeklyTasks::I(), nullptr);
        ASSERT_NE(DailyWeeklyTasksDataController::I(), nullptr);
    }
    void TearDown() override { session_.reset(); }

    engine::World& World() { return session_->World(); }
    DailyWeeklyTasks& Popup() { return *DailyWeeklyTasks::I(); }
    // Gives the live record as const, so a test reads it here but has to go through Reload or the
    // game's own calls to change it.
    const DailyWeeklyTasksDataClass& Record() { return DailyWeeklyTasksDataController::I()->Progress(); }
    // Holds only while the session's ad provider is the local one. The tests need that type to
    // choose how the next ad ends.
    LocalAdProvider& Ads() { return *dynamic_cast<LocalAdProvider*>(Advertisement::I()->Provider()); }

    // A record with only what the test gives: no task done, no points, deadlines ahead.
    DailyWeeklyTasksDataClass Quiet() {
        // Starting from a copy of the booted record keeps sensible values in the fields that are
        // not reset below.
        DailyWeeklyTasksDataClass record = Record();
        record.ActiveDailyTasks.clear();
        record.ActiveWeeklyTasks.clear();
        record.ActiveDailyTasksProgress = 0;
        record.ActiveWeeklyTasksProgress = 0;
        // Row progress is read from these counters and not from the task, so they must be zero for
        // a test's own numbers to be the only ones that count.
        record.ClearDailyCounters();
        record.ClearWeeklyCounters();
        // One status for each chest, with index 0 for TasksChest1. The assign also sets the length
        // to five, whatever the booted record held.
        record.DailyRewardsStatus.assign(5, DailyWeeklyTaskStatus::Closed);
        record.WeeklyRewardsStatus.assign(5, DailyWeeklyTaskStatus::Closed);
        // The three deadlines lie hours or days ahead, so none falls due in the short game time a
        // test plays.
        record.DailyRefreshTime = kNow.AddHours(10.0);
        record.WeeklyRefreshTime = kNow.AddDays(3.0);
        record.SkipRefreshTime = kNow.AddHours(2.0);
        // While this is true an open row offers the skip in place of its go-now button, except for
        // ad tasks. The go-now test therefore sets it to false.
        record.CanSkip = true;
        return record;
    }
    // Writes the record over the owner's file and has the owner read it again.
    void Reload(const DailyWeeklyTasksDataClass& record) {
        // The file name ends in the last auth provider, so it is asked from the world. Under
        // another name the record would not be the one the controller reads, and the test would
        // run on old data.
        const std::string file =
            std::string(kTasksFilePrefix) + AuthConnectionProvider::GetLastAuthProvider(World()) + ".dat";
        ASSERT_TRUE(engine::SaveRecordFile(World().Data(), file, record));
        DailyWeeklyTasksDataController::I()->LoadData();
    }

    // Adds levels one at a time and adds none if the account is already there.
    void ReachLevel(int level) {
        PlayerExperienceService* const account = ServicesContainer::GetService<PlayerExperienceService>();
        while (account->CurrentLevel() < level) {
            account->AddPlayerLevel();
        }
        // The menu is asked by hand to check its badges again once the level is final, so that the
        // tasks button already follows the new level when a test clicks it.
        for (HomeMenuController* const home : World().FindObjectsOfType<HomeMenuController>()) {
            home->CheckBadgesStatus(0);
        }
        for (NavigationController* const navigation : World().FindObjectsOfType<NavigationController>()) {
            navigation->CheckBadgesStatus(0);
        }
    }

    std::vector<int> ShownIds() {
        std::vector<int> ids;
        for (const TaskContainer* row : Popup().Rows()) {
            ids.push_back(row->Task().Id);
        }
        return ids;
    }
    // The first object of that name, shown or not.
    engine::GameObject* Find(const std::string& name) {
        // The true takes in hidden objects. The finds that leave it out see only shown ones, which
        // is why a null badge can be read as a hidden badge.
        engine::RectTransform* const rect = engine::FindUi<engine::RectTransform>(World(), name, true);
        return rect != nullptr ? &rect->GetGameObject() : nullptr;
    }
    // Rows are found by name alone, so ids must differ across both lists of a record: the freeze
    // test numbers its weekly task 3, after the daily 1 and 2.
    engine::GameObject* Row(int id) { return Find("Task" + std::to_string(id)); }
    // A missing row or part gives false just like a hidden one, so a test that expects false
    // should also make sure that the row exists.
    bool RowShows(int id, const char* part) {
        engine::GameObject* const row = Row(id);
        const engine::Transform* const found = row != nullptr ? row->GetTransform().Find(part) : nullptr;
        return found != nullptr && found->GetGameObject().ActiveInHierarchy();
    }
    std::string RowProgress(int id) {
        engine::GameObject* const row = Row(id);
        const engine::Transform* const found =
            row != nullptr ? row->GetTransform().Find("TaskProgress/TaskProgressText") : nullptr;
        return found != nullptr ? found->GetGameObject().GetComponent<engine::Text>()->GetText() : "<none>";
    }
    // Presses only what a player could press: a hidden, missing or disabled button gives false and
    // no click is sent.
    bool ClickInRow(int id, const char* button) {
        engine::GameObject* const row = Row(id);
        engine::Transform* const found = row != nullptr ? row->GetTransform().Find(button) : nullptr;
        if (found == nullptr || !found->GetGameObject().ActiveInHierarchy()) {
            return false;
        }
        engine::Button* const live = found->GetGameObject().GetComponent<engine::Button>();
        // The comma runs the click and then yields true, and the && chain before it keeps the
        // click from running on a button that is absent or not interactable.
        return live != nullptr && live->IsInteractable() && (live->onClick.Invoke(), true);
    }
    // Chest numbers start at 1, one above the index used in the status lists and in
    // ClaimRewardByIndex.
    bool ChestInteractable(int number) {
        const engine::Button* const chest =
            engine::FindUi<engine::Button>(World(), "TasksChest" + std::to_string(number));
        return chest != nullptr && chest->Interactable();
    }
    std::string Text(const char* name) {
        const engine::Text* const text = engine::FindUi<engine::Text>(World(), name);
        return text != nullptr ? text->GetText() : "<none>";
    }

    // Members are destroyed in reverse order, so the session, declared last, can't outlive the
    // folder it works in or the log capture.
    save_test::TempFolder folder_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
    std::optional<run_test::RunSession> session_;
};

TEST_F(DailyWeeklyTasksTest, RowsShowClaimableFirstThenOpenThenClaimedEachInListOrder) {
    DailyWeeklyTasksDataClass record = Quiet();
    record.DailyEnemiesKilled = 50;
    record.DailyBossesKilled = 1;
    record.ActiveDailyTasks = {
        TaskOf(1, DailyWeeklyTaskType::KillNEnemies, 50, 10, GoToOption::Home,
               DailyWeeklyTaskStatus::Claimed),
        TaskOf(2, DailyWeeklyTaskType::KillNEliteEnemies, 10, 10),
        TaskOf(3, DailyWeeklyTaskType::KillNEnemies, 40, 10),
        TaskOf(4, DailyWeeklyTaskType::KillNBosses, 5, 10, GoToOption::Home, DailyWeeklyTaskStatus::Claimed),
        TaskOf(5, DailyWeeklyTaskType::KillNRangedEnemies, 3, 10),
        TaskOf(6, DailyWeeklyTaskType::KillNBosses, 1, 10),
    };
    Reload(record);
    Popup().Show();
    // With 50 enemies and 1 boss killed, tasks 3 (50 of 40) and 6 (1 of 1) are claimable, 2 and 5
    // stand at zero and are open, and 1 and 4 are claimed. Inside each group the record's order is
    // kept.
    EXPECT_EQ(ShownIds(), (std::vector<int>{3, 6, 2, 5, 1, 4}));
    EXPECT_EQ(Text("DailyWeeklyTasksHeader"), "Daily Tasks");

    struct Look {
        int id;
        // The fill part belongs to an open task and the filled part replaces it once the task is
        // claimable or claimed, so exactly one of the two is true in each look.
        bool claim, checkmark, skip, goNow, fill, filled;
        std::string progress;
    };
    // Task 4 is claimed with its counter short of its target: the claimed look wins.
    const std::vector<Look> looks = {
        {3, true, false, false, false, false, true, "50/40"},
        {2, false, false, true, false, true, false, "0/10"},
        {1, false, true, false, false, false, true, "50/50"},
        {4, false, true, false, false, false, true, "1/5"},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE("task " + std::to_string(look.id));
        EXPECT_EQ(RowShows(look.id, "TaskClaimButton"), look.claim);
        EXPECT_EQ(RowShows(look.id, "TaskClaimed"), look.checkmark);
        EXPECT_EQ(RowShows(look.id, "TaskSkipButton"), look.skip);
        EXPECT_EQ(RowShows(look.id, "TaskGoNowButton"), look.goNow);
        EXPECT_EQ(RowShows(look.id, "TaskProgress/TaskProgressFill"), look.fill);
        EXPECT_EQ(RowShows(look.id, "TaskProgress/TaskProgressFilled"), look.filled);
        // The counter is not capped at the target, so 50 kills against 40 read 50/40.
        EXPECT_EQ(RowProgress(look.id), look.progress);
        ASSERT_NE(Row(look.id), nullptr);
        // The animator's Ready flag has to follow the claim button, so a claimed row is no longer
        // ready although its bar is full.
        EXPECT_EQ(Row(look.id)->GetComponent<engine::Animator>()->GetBool(TaskContainer::Ready), look.claim);
    }
}

TEST_F(DailyWeeklyTasksTest, TheOpenBarIsScaledToTheCounterAndTheFreezeKindsReadTheirOneCounter) {
    DailyWeeklyTasksDataClass record = Quiet();
    record.DailyEnemiesKilled = 25;
    // The two freeze counters get different values, 7 and 9, so the text tells which one a row
    // read. A row that read another freeze counter would show 0/30.
    record.DailyFreezeEnemiesInOneGame = 7;
    record.WeeklyFreezeEnemies = 9;
    record.ActiveDailyTasks = {TaskOf(1, DailyWeeklyTaskType::KillNEnemies, 100, 10),
                               TaskOf(2, DailyWeeklyTaskType::FreezeNEnemies, 30, 10)};
    record.ActiveWeeklyTasks = {TaskOf(3, DailyWeeklyTaskType::FreezeNEnemiesInOneGame, 30, 10)};
    Reload(record);
    Popup().Show();
    const engine::Transform* const fill = Row(1)->GetTransform().Find("TaskProgress/TaskProgressFill");
    ASSERT_NE(fill, nullptr);
    // 25 kills of 100 give an x scale of 0.25. The y scale is 0.5, so the progress must not be
    // written to both axes.
    EXPECT_FLOAT_EQ(fill->LocalScale().x, 0.25f);
    EXPECT_FLOAT_EQ(fill->LocalScale().y, 0.5f);
    EXPECT_EQ(RowProgress(2), "9/30") << "the daily list's freeze task reads the weekly counter";
    // Passing true turns the popup to the weekly list; Show had opened it on the daily one.
    Popup().ToggleView(true);
    EXPECT_EQ(Text("DailyWeeklyTasksHeader"), "Weekly Tasks");
    EXPECT_EQ(RowProgress(3), "7/30") << "the weekly list's one-game freeze task reads the daily counter";
}

TEST_F(DailyWeeklyTasksTest, AClickedClaimPutsThePointsOnTheBarMovesTheRowDownAndPulsesTheHeader) {
    DailyWeeklyTasksDataClass record = Quiet();
    record.DailyEnemiesKilled = 10;
    record.ActiveDailyTasks = {TaskOf(1, DailyWeeklyTaskType::KillNBosses, 1, 10),
                               TaskOf(2, DailyWeeklyTaskType::KillNEnemies, 10, 20)};
    Reload(record);
    std::vector<int> pulses;
    const ListenerToken token;
    session_->Session().Assets().onDailyWeeklyValueChangedChannel->onEvent->AddListener(
        token, [&pulses](int value) { pulses.push_back(value); });
    // The home page's tasks button opens the popup from account level 3.
    ReachLevel(3);
    ASSERT_TRUE(engine::ClickButton(World(), "TasksButton"));
    ASSERT_TRUE(Popup().IsShown());
    // The badge is up because task 2 already stands at 10 of 10 and waits for its claim.
    EXPECT_NE(engine::FindUi<engine::Image>(World(), "DailyBadge"), nullptr);
    ASSERT_TRUE(ClickInRow(2, "TaskClaimButton"));
    // The claim changes the status in place: task 2 keeps index 1 in the record, and only the
    // shown order goes from 2, 1 to 1, 2.
    EXPECT_EQ(Record().ActiveDailyTasks[1].Status, DailyWeeklyTaskStatus::Claimed);
    EXPECT_EQ(Record().ActiveDailyTasksProgress, 20);
    EXPECT_EQ(ShownIds(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(RowShows(2, "TaskClaimed"));
    // One claim raises the channel exactly once, with -1 and not with the 20 points given.
    EXPECT_EQ(pulses, (std::vector<int>{-1}));
    EXPECT_TRUE(ChestInteractable(1)) << "20 points open the first chest";
    // The bar is full at 100 points, so 20 points scale it to 0.2.
    EXPECT_FLOAT_EQ(Find("TasksBarFill")->GetTransform().LocalScale().x, 0.2f);
    // The channel lives on in the session after this test returns, while the listener writes into
    // the local pulses, so it has to be removed first.
    session_->Session().Assets().onDailyWeeklyValueChangedChannel->onEvent->RemoveListener(token);
}

TEST_F(DailyWeeklyTasksTest, ASkipNeedsAConnectionAndARewardedAdThenEveryOpenRowLeadsOnInstead) {
    DailyWeeklyTasksDataClass record = Quiet();
    record.ActiveDailyTasks = {TaskOf(1, DailyWeeklyTaskType::KillNEnemies, 100, 20),
                               TaskOf(2, DailyWeeklyTaskType::KillNBosses, 3, 10),
                               TaskOf(3, DailyWeeklyTaskType::WatchNRewardedVideos, 3, 10)};
    Reload(record);
    Popup().Show();
    EXPECT_TRUE(RowShows(1, "TaskSkipButton"));
    EXPECT_FALSE(RowShows(3, "TaskSkipButton")) << "an ad task is not skipped by an ad";
    EXPECT_TRUE(RowShows(3, "TaskGoNowButton"));

    World().Net().SetReachability(save_test::kOffline);
    ASSERT_TRUE(ClickInRow(1, "TaskSkipButton"));
    EXPECT_EQ(Text("Toast"), std::string(Advertisement::NoInternetText));
    // Waits a second longer than an ad lasts, so an ad wrongly started offline would have ended
    // and shown its effect by now.
    session_->Advance(LocalAdProvider::DefaultPlaySeconds + 1.0);
    EXPECT_EQ(Record().ActiveDailyTasks[0].Status, DailyWeeklyTaskStatus::Closed);
    EXPECT_TRUE(Record().CanSkip);
    EXPECT_TRUE(RowShows(1, "TaskSkipButton")) << "the skip stays available";

    World().Net().SetReachability(kOnline);
    // The ending is chosen before the click, since it has to be set by the time the ad plays.
    Ads().SetEnding(LocalAdProvider::Ending::ClosedEarly);
    ASSERT_TRUE(ClickInRow(1, "TaskSkipButton"));
    session_->Advance(LocalAdProvider::DefaultPlaySeconds + 1.0);
    EXPECT_EQ(Record().ActiveDailyTasks[0].Status, DailyWeeklyTaskStatus::Closed);
    EXPECT_TRUE(Record().CanSkip);

    Ads().SetEnding(LocalAdProvider::Ending::Rewarded);
    ASSERT_TRUE(ClickInRow(1, "TaskSkipButton"));
    session_->Advance(LocalAdProvider::DefaultPlaySeconds + 1.0);
    // A rewarded skip goes straight from Closed to Claimed and pays the 20 points, with no claim
    // click and with the kill counter still at 0 of 100.
    EXPECT_EQ(Record().ActiveDailyTasks[0].Status, DailyWeeklyTaskStatus::Claimed);
    EXPECT_EQ(Record().ActiveDailyTasksProgress, 20);
    // The flag belongs to the whole record and not to one task, which is why row 2 loses its skip
    // although only task 1 was skipped.
    EXPECT_FALSE(Record().CanSkip);
    EXPECT_EQ(ShownIds(), (std::vector<int>{2, 3, 1}));
    EXPECT_FALSE(RowShows(2, "TaskSkipButton"));
    EXPECT_TRUE(RowShows(2, "TaskGoNowButton"));
    EXPECT_TRUE(ChestInteractable(1));
}

TEST_F(DailyWeeklyTasksTest, GoNowLeadsToThePageOfTheTaskAndClosesThePopup) {
    struct Case {
        GoToOption goTo;
        int page; // -1: the page stays
        bool chest;
    };
    const std::vector<Case> cases = {
        {GoToOption::Store, 0, false}, {GoToOption::Home, -1, false}, {GoToOption::ChapterChest, -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("go-to " + std::to_string(static_cast<int>(c.goTo)));
        DailyWeeklyTasksDataClass record = Quiet();
        // With the skip allowed, the open row would show the skip button and the click on go-now
        // below would find nothing to press.
        record.CanSkip = false;
        record.ActiveDailyTasks = {TaskOf(1, DailyWeeklyTaskType::KillNEnemies, 100, 20, c.goTo)};
        Reload(record);
        NavigationController* const navigation = engine::FindUi<NavigationController>(World(), "BottomBar");
        ASSERT_NE(navigation, nullptr);
        // Each case starts from page 2, so the move to page 0 in the Store case is a real change,
        // and half a second is left for it to settle.
        navigation->ChangePage(2);
        session_->Advance(0.5);
        Popup().Show();
        // Read only after the page change has had its time, as the Home and ChapterChest cases
        // compare against it.
        const int before = navigation->ShownPage();
        ASSERT_TRUE(ClickInRow(1, "TaskGoNowButton"));
        session_->Advance(0.5);
        EXPECT_FALSE(Popup().IsShown());
        EXPECT_EQ(navigation->ShownPage(), c.page >= 0 ? c.page : before);
        ChapterChest* const chest = engine::FindUi<ChapterChest>(World(), "ChapterChest");
        EXPECT_EQ(chest != nullptr, c.chest);
        if (chest != nullptr) {
            // The find sees only shown objects, so the chest window is hidden again to keep it
            // from being found in a case that follows.
            chest->GetGameObject().SetActive(false);
        }
    }
}

TEST_F(DailyWeeklyTasksTest, AtFortyFivePointsOnlyTheFirstChestOpensAndTheChestsAreTakenInOrder) {
    DailyWeeklyTasksDataClass record = Quiet();
    record.ActiveDailyTasksProgress = 45;
    Reload(record);
    Popup().Show();
    // The expected rewards come from the game's own asset, so the test needs no edit when their
    // amounts change.
    const std::optional<DailyWeeklyTaskRewardsSO> rewards = DailyWeeklyTaskRewardsSO::Load(World().Assets());
    ASSERT_TRUE(rewards.has_value());
    const std::vector<bool> before = {ChestInteractable(1), ChestInteractable(2), ChestInteractable(3),
                                      ChestInteractable(4), ChestInteractable(5)};
    // 45 points also reach the second chest, but it stays shut until the first is taken, as the
    // check after the claim shows.
    EXPECT_EQ(before, (std::vector<bool>{true, false, false, false, false}));
    ASSERT_TRUE(engine::ClickButton(World(), "TasksChest1"));
    ASSERT_TRUE(RewardPopUpController::I()->IsOpen());
    EXPECT_EQ(RewardPopUpController::I()->Rewards(), rewards->dailyRewards[0].rewards);
    // The chest is marked claimed as soon as the popup opens, before the rewards are collected.
    EXPECT_EQ(Record().DailyRewardsStatus[0], DailyWeeklyTaskStatus::Claimed);
    EXPECT_TRUE(ChestInteractable(2));
    EXPECT_FALSE(ChestInteractable(1));
    EXPECT_TRUE(Find("TasksChest1Claimed")->ActiveInHierarchy());
    // Collecting closes the popup. Left open, it would spoil the later check that the refused
    // claims open none.
    RewardPopUpController::I()->CollectRewards();

    // A claimed chest, or one past the points, grants nothing when asked again.
    DailyWeeklyTasksRewardsPanel* const bar =
        engine::FindUi<DailyWeeklyTasksRewardsPanel>(World(), "TasksBar");
    ASSERT_NE(bar, nullptr);
    // Called directly because these chests' buttons are not interactable: index 0 is the first
    // chest, already taken, and index 2 the third, not reached at 45 points.
    bar->ClaimRewardByIndex(0);
    bar->ClaimRewardByIndex(2);
    EXPECT_FALSE(RewardPopUpController::I()->IsOpen());
    EXPECT_EQ(Record().DailyRewardsStatus[2], DailyWeeklyTaskStatus::Closed);
}

TEST_F(DailyWeeklyTasksTest, AFullBarStaysFullAndItsChestsOpenOneByOneUpToTheFifth) {
    DailyWeeklyTasksDataClass record = Quiet();
    record.ActiveWeeklyTasksProgress = 130;
    Reload(record);
    Popup().Show();
    Popup().ToggleView(true);
    // 130 points would scale the bar to 1.3, so this shows that the scale is held at 1.
    EXPECT_FLOAT_EQ(Find("TasksBarFill")->GetTransform().LocalScale().x, 1.0f);
    for (int chest = 1; chest <= 5; ++chest) {
        SCOPED_TRACE("chest " + std::to_string(chest));
        for (int other = 1; other <= 5; ++other) {
            // All five chests are reached, yet in each round only the next one in order may
            // respond: those before it are taken and those after it wait.
            EXPECT_EQ(ChestInteractable(other), other == chest);
        }
        ASSERT_TRUE(engine::ClickButton(World(), "TasksChest" + std::to_string(chest)));
        RewardPopUpController::I()->CollectRewards();
    }
    EXPECT_EQ(Record().WeeklyRewardsStatus,
              std::vector<DailyWeeklyTaskStatus>(5, DailyWeeklyTaskStatus::Claimed));
    EXPECT_EQ(Find("TasksChest5Image")->GetComponent<engine::Image>()->SpriteId(), "TasksWeeklyChestOpened");
    // The weekly claims must leave the daily statuses alone, since each list keeps its own five.
    EXPECT_EQ(Record().DailyRewardsStatus,
              std::vector<DailyWeeklyTaskStatus>(5, DailyWeeklyTaskStatus::Closed));
}

TEST_F(DailyWeeklyTasksTest, TheToggleBadgesMarkTheListWithSomethingToClaim) {
    DailyWeeklyTasksDataClass record = Quiet();
    record.WeeklyBossesKilled = 2;
    record.ActiveWeeklyTasks = {TaskOf(1, DailyWeeklyTaskType::KillNBosses, 2, 10)};
    // 20 points reach the first daily chest, which the next line marks as taken. With no daily
    // task either, nothing is left to claim on that side.
    record.ActiveDailyTasksProgress = 20;
    record.DailyRewardsStatus[0] = DailyWeeklyTaskStatus::Claimed;
    Reload(record);
    Popup().Show();
    EXPECT_EQ(engine::FindUi<engine::Image>(World(), "DailyBadge"), nullptr)
        << "its one reached chest is taken";
    // The weekly badge shows while the daily list is open: the boss task stands at 2 of 2 and is
    // not claimed.
    EXPECT_NE(engine::FindUi<engine::Image>(World(), "WeeklyBadge"), nullptr);
}

TEST_F(DailyWeeklyTasksTest, TheRenewalCountdownsShowTwoDigitParts) {
    DailyWeeklyTasksDataClass record = Quiet();
    record.DailyRefreshTime = kNow.AddHours(5.0).AddMinutes(7.0);
    record.WeeklyRefreshTime = kNow.AddDays(6.0).AddHours(3.0).AddMinutes(4.0);
    Reload(record);
    Popup().Show();
    // The daily text has hours and minutes only, while the weekly one adds days in front.
    EXPECT_EQ(Text("DailyWeeklyTasksTime"), "Refresh in: 05h 07m");
    Popup().ToggleView(true);
    EXPECT_EQ(Text("DailyWeeklyTasksTime"), "Refresh in: 06d 03h 04m");
    EXPECT_EQ(DaysHoursAndMinutesText(engine::TimeSpan(-1)), "00d 00h 00m") << "a passed renewal reads zero";
    // Hours are not wrapped into days here, so a full day reads 24h and not 00h.
    EXPECT_EQ(PaddedHoursAndMinutesText(std::chrono::hours(24)), "24h 00m")
        << "a daily list renewed just now";
}

TEST(DailyWeeklyTaskRewardsSO, RefusesABarWithoutFiveChestsOrAChestWithoutAReward) {
    // The brace depth matters: the inner pairs form one reward object, and the braces around it
    // make a list that holds that single reward.
    const nlohmann::json chest = {{"rewards", {{{"type", "Coins"}, {"amount", 10}}}}};
    const nlohmann::json five = nlohmann::json::array({chest, chest, chest, chest, chest});
    // The valid input is checked first, so each refusal below can only come from the one change
    // made to it.
    EXPECT_NO_THROW(DailyWeeklyTaskRewardsSO::FromJson({{"dailyRewards", five}, {"weeklyRewards", five}}));
    nlohmann::json four = five;
    four.erase(0);
    EXPECT_THROW(DailyWeeklyTaskRewardsSO::FromJson({{"dailyRewards", five}, {"weeklyRewards", four}}),
                 engine::JsonFieldError);
    nlohmann::json empty = five;
    // Only the third chest loses its reward, and this time on the daily side, so both lists and
    // more than the first entry are shown to be checked.
    empty[2]["rewards"] = nlohmann::json::array();
    EXPECT_THROW(DailyWeeklyTaskRewardsSO::FromJson({{"dailyRewards", empty}, {"weeklyRewards", five}}),
                 engine::JsonFieldError);
}

} // namespace
