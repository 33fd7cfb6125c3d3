// The steps of the start-up: the engine settings, the loading text, the online wait and its
// time-out, and what a failing service does to it.

#include "core/SaveTestSupport.h"
#include "core/services/InstantService.h"
#include "core/services/ServicesContainer.h"
#include "core/services/ServicesInstaller.h"
#include "engine/device/Device.h"
#include "engine/platform/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "flow/GameAssets.h"
#include "flow/GameManager.h"
#include "flow/InitializeManager.h"
#include "flow/InitializeManagerConfigSo.h"
#include "flow/StartupTestSupport.h"
#include "online/FirebaseAuthFlow.h"
#include "online/FirebaseDependencies.h"
#include "online/FirestoreLocalData.h"
#include "online/SocialLogin.h"
#include "online/platform/KPlatformAnalytics.h"
#include "tutorial/TutorialControlService.h"
#include "tutorial/TutorialPhraseService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace vexium;
using startup_test::GameSession;

namespace {

// Boots the game in a GameSession, holds or breaks one part the start-up depends on, and steps
// frames until the start-up hands over to the story, the menu or a run. A session is installed but
// not stepped when it is built, so changes to services, config or online components are made
// before the first frame. Time passes only through stepped frames, so the limits in seconds are
// game time, not the time the test takes. Flags and events reached through Current() stand in for
// the answers of the online services.
constexpr double kFrame = 1.0 / 60.0;

// The text of the exception matters: the test looks for it at the end of the logged error.
class ThrowingService : public InstantService {
public:
    void InitializeService() override { throw std::runtime_error("broken asset"); }
};

class StartupSequenceTest : public ::testing::Test {
protected:
    // The start-up reaches its hand-over: the narrative for a new player.
    bool HandedOver(GameSession& session) {
        // The manager still counts as loading while the story plays, so StartupOver() alone would
        // miss the hand-over for a new player.
        return session.Shown("NarrativeCanvas") || session.StartupOver();
    }

    // Sessions are offline by default, and the check would then report a failure that ends the
    // online wait. With the component gone, a test decides itself which flag or event comes. The
    // component must still exist when this is called.
    void RemoveDependencyCheck(GameSession& session) {
        session.World().Destroy(*session.World().FindObjectOfType<FirebaseDependencies>());
    }
    // Without the platform analytics the start-up waits for its time-out.
    void HoldPlatformAnalytics(GameSession& session) {
        // A disabled component never sets Ready, so neither success nor failure of the sign-in can
        // end the wait.
        session.World().FindObjectOfType<KPlatformAnalytics>()->SetEnabled(false);
    }

    save_test::TempFolder folder_;
};

TEST_F(StartupSequenceTest, FirstFrameAppliesTheEngineSettings) {
    struct Case {
        bool developmentBuild;
        bool fpsShown;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.developmentBuild);
        const save_test::TempFolder folder;
        GameSession session(folder.Path());
        engine::World& world = session.World();
        engine::Device& device = world.System<engine::Device>();
        // Set before the first frame, because the frame counter is shown or left hidden in that
        // frame.
        device.SetDevelopmentBuild(c.developmentBuild);
        // This and the next three settings start at values other than the expected ones, so the
        // checks pass only if the start-up really sets them.
        device.SetSleepTimeout(engine::Device::kSystemSetting);
        device.SetVSyncCount(1);
        device.SetMultiTouchEnabled(true);
        world.Time().SetTargetFrameRate(30);

        // A single frame: the settings must hold from the start, not at some point during loading.
        world.Step(kFrame);
        EXPECT_EQ(device.SleepTimeout(), engine::Device::kNeverSleep);
        EXPECT_EQ(device.VSyncCount(), 0);
        EXPECT_FALSE(device.MultiTouchEnabled());
        EXPECT_EQ(world.Time().TargetFrameRate(), 60);
        EXPECT_GE(world.Tweens().Capacity(), 3750u);
        EXPECT_EQ(session.Shown("FpsCanvas"), c.fpsShown);
        EXPECT_TRUE(session.Shown("LoadingCanvas"));
        EXPECT_TRUE(session.Shown("BootEventSystem"));
        EXPECT_FALSE(session.Shown("NarrativeCanvas"));
    }
}

TEST_F(StartupSequenceTest, LoadingTextCountsDotsEveryThreeTenthsOfASecondWhileLoading) {
    GameSession session(folder_.Path());
    session.World().Step(kFrame);
    const engine::Text& text = *session.World().Find("LoadingText")->GetComponent<engine::Text>();
    EXPECT_EQ(text.GetText(), "Loading.") << "shown at once";

    struct Change {
        double at;
        std::string text;
    };
    std::vector<Change> changes;
    std::string last = text.GetText();
    // The clock starts after the first frame, in which the text was already set, so the changes
    // are due at 0.3, 0.6, 0.9 and 1.2 s.
    const double start = session.World().Time().Time();
    // 1.25 s takes in the fourth change at 1.2 s and ends well before the fifth at 1.5 s.
    while (session.World().Time().Time() - start < 1.25) {
        session.World().Step(kFrame);
        if (text.GetText() != last) {
            last = text.GetText();
            changes.push_back({session.World().Time().Time() - start, last});
        }
    }
    // The dots go from one to three and then back to one; the text never stands without a dot.
    const std::vector<std::string> expected = {"Loading..", "Loading...", "Loading.", "Loading.."};
    ASSERT_EQ(changes.size(), expected.size());
    for (std::size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].text, expected[i]);
        // A change can show only on a frame, so it may be one frame off, about 0.017 s; the 1e-9
        // takes up rounding. The third change, i = 2, is due at 0.9 s.
        EXPECT_NEAR(changes[i].at, 0.3 * static_cast<double>(i + 1), kFrame + 1e-9) << i;
    }

    ASSERT_TRUE(session.BootUntilStartupOver());
    const std::string shownAtTheEnd = text.GetText();
    // Two seconds would hold six more changes if the text were still counting.
    session.World().StepSeconds(2.0);
    EXPECT_EQ(text.GetText(), shownAtTheEnd) << "the text stops once loading is over";
}

TEST_F(StartupSequenceTest, WithoutANetworkTheStartupGoesOnWithoutWaitingForTheTimeout) {
    GameSession session(folder_.Path());
    // Services, one second of settling, the failed check, the scenes: well inside the time-out.
    ASSERT_TRUE(session.StepUntil([&] { return HandedOver(session); }, 1.5));
    // StopLoading() is set by a failure and not by the time-out, so this shows which of the two
    // ended the wait.
    EXPECT_TRUE(session.Manager().StopLoading());
    EXPECT_TRUE(KPlatformAnalytics::Current().Ready);
}

TEST_F(StartupSequenceTest, TimeoutBoundsTheWaitForTheOnlineStartup) {
    struct Case {
        // All three values are in seconds; the last two are counted from the first frame and
        // enclose the moment of the hand-over.
        float timeout;
        double notBefore;
        double by;
    };
    // The scenes are loaded a little after one second; the poll then runs once per second.
    const Case cases[] = {{10.0f, 9.9, 10.5}, {3.0f, 2.9, 3.5}, {0.0f, 0.9, 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeout);
        const save_test::TempFolder folder;
        GameSession session(folder.Path());
        HoldPlatformAnalytics(session);
        // Replaced before the first step, so the whole wait runs with this time-out.
        session.Manager().SetInitializeManagerConfig(
            std::make_shared<const InitializeManagerConfigSo>(c.timeout));

        EXPECT_FALSE(session.StepUntil([&] { return HandedOver(session); }, c.notBefore));
        // StepUntil counts from the current time, so only the rest is given: for 10 s that is 9.9
        // s and then 0.6 s more.
        EXPECT_TRUE(session.StepUntil([&] { return HandedOver(session); }, c.by - c.notBefore));
        // Analytics never became ready, so it was the time-out that ended the wait.
        EXPECT_FALSE(KPlatformAnalytics::Current().Ready);
    }
}

TEST_F(StartupSequenceTest, StartupGoesOnOnceSignInAndAnalyticsReport) {
    struct Case {
        bool social, auth, cloud;
        bool early;
    };
    // Each of the last three rows leaves out one flag, which shows that all three are needed for
    // the early hand-over.
    const Case cases[] = {
        {true, true, true, true},
        {true, true, false, false},
        {false, true, true, false},
        {true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.social << c.auth << c.cloud);
        const save_test::TempFolder folder;
        GameSession session(folder.Path());
        // No failure comes: the start-up waits for the done flags.
        RemoveDependencyCheck(session);
        // Three seconds without a flag: the start-up must still be waiting, or setting the flags
        // would prove nothing.
        ASSERT_FALSE(session.StepUntil([&] { return HandedOver(session); }, 3.0));
        SocialLogin::Current().Done = c.social;
        FirebaseAuthFlow::Current().Done = c.auth;
        FirestoreLocalData::Current().Done = c.cloud;
        // The wait is polled once per second, so 1.1 s is sure to hold one poll after the flags
        // were set.
        EXPECT_EQ(session.StepUntil([&] { return HandedOver(session); }, 1.1), c.early);
        // In the early row this holds at once. In the others it brings the total to 3.0 + 1.1 +
        // 7.0 = 11.1 s, enough for the time-out to let go.
        EXPECT_TRUE(session.StepUntil([&] { return HandedOver(session); }, 7.0)) << "the time-out";
        // Neither the flags nor the time-out count as a failure, so this stays false in every row.
        EXPECT_FALSE(session.Manager().StopLoading());
    }
}

TEST_F(StartupSequenceTest, AnyOnlineFailureLetsTheStartupGoOnAsSoonAsAnalyticsAreReady) {
    using Raise = void (*)();
    // Lambdas without captures convert to plain function pointers. Current() is called when a
    // failure is raised, so it reaches the objects of the session then running.
    const Raise failures[] = {
        [] { FirebaseDependencies::Current().FailureEvent.Invoke(); },
        [] { SocialLogin::Current().failureEvent.Invoke(); },
        [] { FirebaseAuthFlow::Current().failureEvent.Invoke(); },
        [] { FirestoreLocalData::Current().failureEvent.Invoke(); },
    };
    for (std::size_t i = 0; i < std::size(failures); ++i) {
        SCOPED_TRACE(i);
        const save_test::TempFolder folder;
        const engine::LogCapture log(engine::LogCapture::Echo::Off);
        GameSession session(folder.Path());
        RemoveDependencyCheck(session);
        // Keeps the start-up waiting after the failure, so that the two conditions can be met one
        // after the other.
        HoldPlatformAnalytics(session);
        // Gives the start-up time to begin and listen; the next check shows that nothing else has
        // stopped it yet.
        session.World().StepSeconds(0.5);
        ASSERT_FALSE(session.Manager().StopLoading());

        failures[i]();
        // No frame is stepped in between: the handler runs inside Invoke().
        EXPECT_TRUE(session.Manager().StopLoading());
        EXPECT_EQ(log.Count("LC: Failure, Stop Loading"), 1u);
        // A failure alone is not enough. The 2.5 s span several polls, and each must still find
        // analytics not ready.
        ASSERT_FALSE(session.StepUntil([&] { return HandedOver(session); }, 2.5)) << "analytics not ready";
        KPlatformAnalytics::Current().Ready = true;
        EXPECT_TRUE(session.StepUntil([&] { return HandedOver(session); }, 1.1));
    }
}

TEST_F(StartupSequenceTest, FailureEventsNoLongerReachAManagerThatIsGone) {
    GameSession session(folder_.Path());
    RemoveDependencyCheck(session);
    // One frame with the manager in place, so that it has started before it is destroyed.
    session.World().Step(kFrame);
    session.World().Destroy(*session.World().Find("InitializeManager"));
    // The destruction takes effect with a step. From here on session.Manager() must not be called,
    // as it dereferences the null instance.
    session.World().Step(kFrame);
    ASSERT_EQ(InitializeManager::I(), nullptr);
    // Its handlers are gone with it: raising the events reaches nothing.
    FirebaseDependencies::Current().FailureEvent.Invoke();
    SocialLogin::Current().failureEvent.Invoke();
    FirebaseAuthFlow::Current().failureEvent.Invoke();
    FirestoreLocalData::Current().failureEvent.Invoke();
    EXPECT_EQ(SocialLogin::Current().failureEvent.ListenerCount(), 0u);
    // The world must also keep running without the manager, with nothing left that still calls it.
    session.World().StepSeconds(2.0);
}

// A service that throws while it starts is logged and skipped: the services after it still start,
// and the start-up still reaches the game.
TEST_F(StartupSequenceTest, ThrowingServiceIsSkippedAndTheStartupGoesOn) {
    // The thrower stands first, then further down the list, so both a start with nothing installed
    // yet and one with services before it are covered.
    for (const std::size_t position : {std::size_t{0}, std::size_t{5}, std::size_t{7}}) {
        SCOPED_TRACE(position);
        const save_test::TempFolder folder;
        const engine::LogCapture log(engine::LogCapture::Echo::Off);
        GameSession session(folder.Path());
        ServicesInstaller& installer = *session.World().FindObjectOfType<ServicesInstaller>();
        std::vector<engine::Ref<InstantService>> services = installer.InstantServices();
        // A position equal to the size is allowed, since insert() then appends; a larger one would
        // be outside the vector.
        ASSERT_LE(position, services.size());
        ThrowingService& thrower =
            session.World().CreateGameObject("Thrower").AddComponent<ThrowingService>();
        services.insert(services.begin() + static_cast<std::ptrdiff_t>(position), thrower);
        // The installer gets the changed list before the first frame, in which the start-up
        // begins.
        installer.SetInstantServices(services);

        ASSERT_TRUE(session.StepUntil([&] { return HandedOver(session); }, 15.0));
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Error, "LC: ThrowingService failed to initialize: broken asset"));
        // A service that failed is not registered, so nobody can fetch it half started.
        EXPECT_FALSE(ServicesContainer::ContainsService<ThrowingService>());
        EXPECT_TRUE(ServicesContainer::ContainsService<TutorialPhraseService>());
        EXPECT_TRUE(ServicesContainer::ContainsService<TutorialControlService>());
        EXPECT_EQ(
            ServicesContainer::GetService<TutorialControlService>()->ActiveTutorialStage().TutorialStage(), 1)
            << "the tutorial still read its file";
        EXPECT_TRUE(session.BootUntilStartupOver());
    }
}

// A broken installation (here a list entry whose service is gone) is logged, and the game still
// opens with what did start.
TEST_F(StartupSequenceTest, FailedInstallationStillOpensTheGame) {
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    GameSession session(folder_.Path());
    engine::World& world = session.World();
    engine::GameObject& bootManager = *world.Find("InitializeManager");
    bootManager.SetActive(false); // hold the start-up while the service goes
    engine::GameObject& lost = world.CreateGameObject("Lost");
    ServicesInstaller& installer = *world.FindObjectOfType<ServicesInstaller>();
    std::vector<engine::Ref<InstantService>> services = installer.InstantServices();
    // Third in the list, so two services come before the break and the rest after it.
    services.insert(services.begin() + 2, lost.AddComponent<ThrowingService>());
    installer.SetInstantServices(services);
    world.Destroy(lost);
    // The step carries out the destruction while the boot object is inactive, so the list entry is
    // already dead when the installation reaches it.
    world.Step(kFrame);
    bootManager.SetActive(true);
    world.Step(kFrame);
    // The start-up begins only now, with the broken list in place.
    ASSERT_TRUE(session.Manager().IsLoading());

    ASSERT_TRUE(session.StepUntil([&] { return HandedOver(session); }, 15.0));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LC: Services installation failed"));
    EXPECT_TRUE(ServicesContainer::ContainsService<ScenesControlService>()) << "installed before the break";
    // A dead entry ends the installation, unlike a throwing service, which is skipped: what comes
    // later in the list is not installed.
    EXPECT_FALSE(ServicesContainer::ContainsService<TutorialControlService>());
    // Without the tutorial the player counts as new, and the game still starts.
    EXPECT_TRUE(session.BootUntilStartupOver());
    EXPECT_TRUE(GameManager::GetGameStatus());
}

TEST_F(StartupSequenceTest, NarrativeHandsBackOnceHoweverOftenItIsShown) {
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    GameSession session(folder_.Path());
    ASSERT_TRUE(session.StepUntil([&] { return session.Shown("NarrativeCanvas"); }, 15.0));
    engine::GameObject* const narrative = session.World().Find("NarrativeCanvas");
    // Hidden and shown again before its end: it starts its wait again.
    session.World().StepSeconds(0.25);
    narrative->SetActive(false);
    narrative->SetActive(true);
    // 0.6 s have passed since the story first appeared but only 0.35 s since it was shown again,
    // so a wait that had not restarted would be over by now.
    session.World().StepSeconds(0.35);
    EXPECT_TRUE(session.Manager().IsLoading()) << "0.5 s since it was shown again have not passed";
    ASSERT_TRUE(session.BootUntilStartupOver());

    // Shown once more after it has handed back: a second hand-over would start another run and
    // raise the count below to 2.
    narrative->SetActive(true);
    session.World().StepSeconds(1.0);
    EXPECT_EQ(log.Count("GameManager: a run starts"), 1u);
}

TEST_F(StartupSequenceTest, OnlyTheFirstStartupComponentRuns) {
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    GameSession session(folder_.Path());
    InitializeManager& first = session.Manager();
    // Added before the first frame, so both components are there when the start-up begins.
    session.World().CreateGameObject("SecondInitializeManager").AddComponent<InitializeManager>();
    ASSERT_TRUE(session.BootUntilStartupOver());
    EXPECT_EQ(InitializeManager::I(), &first);
    // The line is logged once per completed start-up, so a second one running beside the first
    // would show here.
    EXPECT_EQ(log.Count("LC: Start Done"), 1u);
}

} // namespace
