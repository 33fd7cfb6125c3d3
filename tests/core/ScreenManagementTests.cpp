// Screens, the screen blocker and the switcher: the order of every step a switch takes, queued
// switches, real-time waits, and a blocker held by several owners.

#include "core/screens/CommonUIScreen.h"
#include "core/screens/ScreenBlocker.h"
#include "core/screens/ScreenListenerBase.h"
#include "core/screens/ScreensSwitcher.h"
#include "core/screens/Test.h"
#include "core/screens/TweenPlayerUIScreen.h"
#include "core/services/ServicesContainer.h"
#include "core/tweens/ScaleAnimationPlayer.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace vexium;

namespace {

using Journal = std::vector<std::string>;
constexpr double kFrame = 0.125;

// Writes every step of its screen, and of its own object going on and off, into the journal.
class JournalListener : public ScreenListenerBase {
public:
    void Bind(std::shared_ptr<Journal> journal, std::string name) {
        journal_ = std::move(journal);
        name_ = std::move(name);
    }
    void ReactOnShow() override { Write("Show"); }
    void ReactOnShown() override { Write("Shown"); }
    void ReactOnHide() override { Write("Hide"); }
    void ReactOnHidden() override { Write("Hidden"); }

protected:
    void OnEnable() override { Write("active"); }
    void OnDisable() override { Write("inactive"); }

private:
    void Write(const std::string& what) {
        if (journal_) {
            journal_->push_back(name_ + " " + what);
        }
    }
    std::shared_ptr<Journal> journal_;
    std::string name_;
};

class ScreenManagementTest : public ::testing::Test {
protected:
    ScreenManagementTest() {
        ServicesContainer::Clear();
        engine::GameObject& services = world_.CreateGameObject("Services");
        blocker_ = &services.AddComponent<ScreenBlocker>();
        const std::shared_ptr<Journal> journal = journal_;
        blocker_->SetScreenBlockTemplate(engine::Prefab("Blocker", [journal](engine::GameObject& root) {
            root.AddComponent<engine::Canvas>();
            root.AddComponent<engine::Image>();
            root.AddComponent<JournalListener>().Bind(journal, "blocker");
        }));
        blocker_->InitializeService();
        ServicesContainer::AddService(*blocker_);
        switcher_ = &services.AddComponent<ScreensSwitcher>();
        switcher_->InitializeService();
        ServicesContainer::AddService(*switcher_);
        journal_->clear();
    }
    ~ScreenManagementTest() override { ServicesContainer::Clear(); }

    template <class Screen> Screen& MakeScreen(const std::string& name, bool active) {
        engine::GameObject& object = world_.CreateGameObject(name);
        object.SetActive(false);
        JournalListener& listener = object.AddComponent<JournalListener>();
        listener.Bind(journal_, name);
        Screen& screen = object.AddComponent<Screen>();
        screen.SetScreenListeners({engine::Ref<ScreenListenerBase>(listener)});
        object.SetActive(active);
        return screen;
    }
    // A tween screen whose one player scales for `seconds` (endless for loops -1).
    TweenPlayerUIScreen& MakeTweenScreen(const std::string& name, float seconds, int loops = 1) {
        TweenPlayerUIScreen& screen = MakeScreen<TweenPlayerUIScreen>(name, false);
        engine::GameObject& object = screen.GetGameObject();
        ScaleAnimationPlayer& player = object.AddComponent<ScaleAnimationPlayer>();
        player.SetTweenTarget(object);
        player.SetTargetTweenUnit(
            ScaleTargetTweenUnit(TweenUnit(seconds, 0.0f, engine::Ease::Linear, TweenTargetRelationType::From,
                                           loops, engine::LoopType::Restart),
                                 0.0f));
        screen.SetTweenPlayers({engine::Ref<TweenPlayer>(player)});
        return screen;
    }
    std::function<void()> Note(std::string what) {
        return [journal = journal_, what] { journal->push_back(what); };
    }
    bool BlockerShown() const { return blocker_->ScreenBlockerInstance()->ActiveSelf(); }
    void Frames(int count) { world_.StepFrames(count, kFrame); }

    engine::World world_;
    std::shared_ptr<Journal> journal_ = std::make_shared<Journal>();
    ScreenBlocker* blocker_ = nullptr;
    ScreensSwitcher* switcher_ = nullptr;
};

TEST_F(ScreenManagementTest, InSeriesSwitchOfInstantScreensRunsEveryStepInsideTheCall) {
    CommonUIScreen& from = MakeScreen<CommonUIScreen>("old", true);
    CommonUIScreen& to = MakeScreen<CommonUIScreen>("new", false);
    journal_->clear();

    switcher_->SwitchScreens(&from, &to, Note("to-callback"), Note("from-callback"),
                             ScreensTransitionType::InSeries, true);

    EXPECT_EQ(*journal_,
              (Journal{"blocker active", "old Hide", "old Hidden", "from-callback", "new active", "new Show",
                       "new Shown", "to-callback", "blocker inactive", "old inactive"}));
    EXPECT_FALSE(switcher_->IsSwitching());
    EXPECT_FALSE(from.GetGameObject().ActiveSelf());
    EXPECT_TRUE(to.GetGameObject().ActiveSelf());
}

TEST_F(ScreenManagementTest, ParallelSwitchShowsWithoutWaitingForTheHide) {
    TweenPlayerUIScreen& from = MakeTweenScreen("old", 0.5f);
    from.Show(nullptr);
    Frames(6);
    CommonUIScreen& to = MakeScreen<CommonUIScreen>("new", false);
    journal_->clear();

    switcher_->SwitchScreens(&from, &to, Note("to-callback"), Note("from-callback"),
                             ScreensTransitionType::Parallel, false);
    EXPECT_EQ(*journal_, (Journal{"old Hide", "new active", "new Show", "new Shown", "to-callback"}));
    EXPECT_TRUE(switcher_->IsSwitching());
    Frames(6);
    EXPECT_EQ(journal_->back(), "from-callback");
    EXPECT_FALSE(switcher_->IsSwitching());
}

TEST_F(ScreenManagementTest, SwitchWithoutScreensCallsBothCallbacksAndFinishes) {
    switcher_->SwitchScreens(nullptr, nullptr, Note("to"), Note("from"), ScreensTransitionType::InSeries,
                             false);
    EXPECT_EQ(*journal_, (Journal{"from", "to"}));
    EXPECT_FALSE(switcher_->IsSwitching());
}

TEST_F(ScreenManagementTest, ShowOrHideWhileAnimatingIsIgnoredWithItsCallback) {
    TweenPlayerUIScreen& screen = MakeTweenScreen("screen", 0.5f);
    screen.Show(Note("first shown"));
    screen.Show(Note("second shown"));
    screen.Hide(Note("hidden"));
    Frames(6);
    EXPECT_EQ(*journal_, (Journal{"screen active", "screen Show", "screen Shown", "first shown"}));
}

TEST_F(ScreenManagementTest, InstantScreenStillCountsAsAnimatingDuringItsCallback) {
    CommonUIScreen& screen = MakeScreen<CommonUIScreen>("screen", false);
    screen.Show([&screen, this] {
        journal_->push_back("callback");
        screen.Hide(Note("hidden from the callback"));
    });
    EXPECT_EQ(*journal_, (Journal{"screen active", "screen Show", "screen Shown", "callback"}));
    EXPECT_TRUE(screen.GetGameObject().ActiveSelf());
}

TEST_F(ScreenManagementTest, SwitchAskedForDuringAnotherWaitsAndStartsInsideItsLastCompletion) {
    TweenPlayerUIScreen& first = MakeTweenScreen("first", 0.5f);
    CommonUIScreen& second = MakeScreen<CommonUIScreen>("second", false);
    switcher_->SwitchScreens(nullptr, &first, Note("first to"), nullptr, ScreensTransitionType::InSeries,
                             false);
    switcher_->SwitchScreens(&first, &second, Note("second to"), nullptr, ScreensTransitionType::InSeries,
                             false);
    EXPECT_EQ(switcher_->QueuedCommands(), 1u);
    journal_->clear();

    Frames(5);
    // The first switch's show completes; within that completion the queued one starts hiding it.
    ASSERT_GE(journal_->size(), 3u);
    EXPECT_EQ((Journal{(*journal_)[0], (*journal_)[1], (*journal_)[2]}),
              (Journal{"first Shown", "first to", "first Hide"}));
    EXPECT_EQ(switcher_->QueuedCommands(), 0u);
    Frames(6);
    // A tween screen's hide takes its object away before its callback lets the series go on.
    const Journal tail(journal_->end() - 6, journal_->end());
    EXPECT_EQ(tail, (Journal{"first Hidden", "first inactive", "second active", "second Show", "second Shown",
                             "second to"}));
    EXPECT_TRUE(second.GetGameObject().ActiveSelf());
    EXPECT_FALSE(switcher_->IsSwitching());
}

TEST_F(ScreenManagementTest, ClearingTheQueueLetsTheRunningSwitchFinish) {
    TweenPlayerUIScreen& first = MakeTweenScreen("first", 0.5f);
    CommonUIScreen& second = MakeScreen<CommonUIScreen>("second", false);
    switcher_->SwitchScreens(nullptr, &first, Note("first to"), nullptr, ScreensTransitionType::InSeries,
                             false);
    switcher_->SwitchScreens(&first, &second, Note("second to"), nullptr, ScreensTransitionType::InSeries,
                             false);
    switcher_->ToDefaultState();
    Frames(12);
    EXPECT_EQ(journal_->back(), "first to");
    EXPECT_FALSE(second.GetGameObject().ActiveSelf());
    EXPECT_FALSE(switcher_->IsSwitching());
}

TEST_F(ScreenManagementTest, TweenScreenWaitsInRealTimeForItsLongestPlayer) {
    TweenPlayerUIScreen& screen = MakeTweenScreen("screen", 0.5f);
    EXPECT_FLOAT_EQ(screen.GetMaxDuration(), 0.5f);
    screen.Show(nullptr);
    Frames(6);
    world_.Time().SetTimeScale(0.0f);
    screen.Hide(Note("hidden"));
    Frames(3);
    EXPECT_TRUE(screen.IsAnimating());
    Frames(2);
    EXPECT_EQ(journal_->back(), "hidden");
    EXPECT_FALSE(screen.GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen.IsAnimating());
}

TEST_F(ScreenManagementTest, TweenScreenWithoutPlayersCompletesAfterTheCall) {
    TweenPlayerUIScreen& screen = MakeScreen<TweenPlayerUIScreen>("screen", false);
    screen.Show(Note("shown"));
    EXPECT_EQ(journal_->back(), "screen Show");
    Frames(1);
    EXPECT_EQ(journal_->back(), "shown");
}

TEST_F(ScreenManagementTest, EndlessTweenScreenCompletesOnlyThroughStop) {
    TweenPlayerUIScreen& screen = MakeTweenScreen("screen", 0.5f, -1);
    screen.Show(Note("shown"));
    Frames(40);
    EXPECT_TRUE(screen.IsAnimating());
    EXPECT_NE(journal_->back(), "shown");
    screen.Stop(true);
    EXPECT_EQ(journal_->back(), "shown");
    EXPECT_FALSE(screen.IsAnimating());
}

TEST_F(ScreenManagementTest, DeactivatedWhileWaitingTheScreenStaysAnimatingUntilStopped) {
    TweenPlayerUIScreen& screen = MakeTweenScreen("screen", 0.5f);
    screen.Show(Note("shown"));
    Frames(1);
    screen.GetGameObject().SetActive(false);
    Frames(10);
    EXPECT_TRUE(screen.IsAnimating());
    screen.Show(Note("ignored"));
    EXPECT_FALSE(screen.GetGameObject().ActiveSelf());
    screen.Stop(false);
    EXPECT_FALSE(screen.IsAnimating());
    EXPECT_EQ(std::count(journal_->begin(), journal_->end(), "shown"), 0);
}

TEST_F(ScreenManagementTest, BlockerStaysUpUntilEveryOwnerHasLetGo) {
    EXPECT_FALSE(BlockerShown());
    EXPECT_EQ(blocker_->ScreenBlockerInstance()->Scene(), engine::SceneManager::kPersistentScene);
    blocker_->ChangeBlockScreenState(true);
    blocker_->ChangeBlockScreenState(true);
    blocker_->ChangeBlockScreenState(false);
    EXPECT_TRUE(BlockerShown());
    blocker_->ChangeBlockScreenState(false);
    EXPECT_FALSE(BlockerShown());
    blocker_->ChangeBlockScreenState(false); // nobody holds it: nothing to release
    blocker_->ChangeBlockScreenState(true);
    EXPECT_TRUE(BlockerShown());
}

TEST_F(ScreenManagementTest, SwitchLeavesABlockItDidNotMakeInPlace) {
    CommonUIScreen& from = MakeScreen<CommonUIScreen>("old", true);
    CommonUIScreen& to = MakeScreen<CommonUIScreen>("new", false);
    blocker_->ChangeBlockScreenState(true); // an animation elsewhere holds the screen
    switcher_->SwitchScreens(&from, &to, nullptr, nullptr, ScreensTransitionType::InSeries, true);
    EXPECT_TRUE(BlockerShown());
    blocker_->ChangeBlockScreenState(false);
    EXPECT_FALSE(BlockerShown());
}

TEST_F(ScreenManagementTest, DemonstrationFlipsBetweenItsTwoScreens) {
    CommonUIScreen& one = MakeScreen<CommonUIScreen>("one", false);
    CommonUIScreen& two = MakeScreen<CommonUIScreen>("two", false);
    engine::GameObject& button = world_.CreateGameObject("Demo");
    button.SetActive(false);
    vexium::Test& demo = button.AddComponent<vexium::Test>();
    demo.SetScreens(one, two);
    button.SetActive(true);

    demo.ChangeScreen();
    EXPECT_EQ(demo.OpenedScreen(), &one);
    demo.ChangeScreen();
    EXPECT_EQ(demo.OpenedScreen(), &two);
    EXPECT_FALSE(one.GetGameObject().ActiveSelf());
    demo.ChangeScreen();
    EXPECT_EQ(demo.OpenedScreen(), &one);
    EXPECT_TRUE(one.GetGameObject().ActiveSelf());
    EXPECT_FALSE(two.GetGameObject().ActiveSelf());
}

} // namespace
