// The online start-up's sign-in: the game-services account, the cloud user it is traded for, the
// flags the start-up waits on, and what the logs and crash reports may say about the user.

#include "core/services/ServicesContainer.h"
#include "core/utilities/LogFingerprint.h"
#include "data/auth/AuthSaveLoadService.h"
#include "flow/StartupTestSupport.h"
#include "online/platform/AnalyticsTimerService.h"
#include "online/platform/CrashReportLog.h"
#include "online/platform/LocalCloudAuth.h"
#include "online/platform/LocalGameServicesAccount.h"

#include <gtest/gtest.h>

using namespace vexium;
using startup_test::GameSession;

namespace {

// The start-up gives up waiting after this many seconds (the boot scene's default).
constexpr double kStartupTimeout = 10.0;

// The tests start a session of their own, let the start-up run to its end and then look at the
// flags, the user and the logs. How long the start-up took tells whether it was released by those
// flags or had to wait for its time-out.
class CloudSignInTest : public ::testing::Test {
protected:
    // Boots online; the seconds of real time the start-up took.
    double BootOnline(GameSession& session) {
        // The limit of 20 is twice the start-up's time-out of 10. A start-up that waits it out
        // therefore still completes here and is caught by the returned seconds instead.
        EXPECT_TRUE(session.BootUntilStartupOver(20.0));
        // Unscaled time keeps running when the game's time scale changes. It gives the length of
        // the start-up because the session has just been created.
        return session.World().Time().UnscaledTime();
    }

    save_test::TempFolder folder_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
};

TEST_F(CloudSignInTest, WithEveryServiceReachableTheStartUpGoesOnOnceAllReportDone) {
    GameSession session(folder_.Path(), save_test::kOnline);
    EXPECT_FALSE(FirebaseAuthFlow::FirebaseUserId().has_value()) << "nobody before sign-in";
    const double seconds = BootOnline(session);
    // Half the time-out is 5 seconds, which leaves a clear gap between a start-up released by the
    // flags and one that ran into the limit of 10.
    EXPECT_LT(seconds, kStartupTimeout / 2) << "it did not wait for its time-out";
    EXPECT_TRUE(SocialLogin::Current().Done);
    EXPECT_TRUE(FirebaseAuthFlow::Current().Done);
    EXPECT_TRUE(FirestoreLocalData::Current().Done);
    EXPECT_TRUE(KPlatformAnalytics::Current().Ready);

    const std::string id = LocalGameServicesAccount::UserIdOf("Player");
    EXPECT_EQ(FirebaseAuthFlow::FirebaseUserId(), id);
    const AuthSaveLoadService* const auth = ServicesContainer::GetService<AuthSaveLoadService>();
    EXPECT_EQ(auth->GetUserId(), id);
    EXPECT_EQ(auth->GetUserName(), "Player");
    // The crash log holds a fingerprint of the id, so reports of one user can be matched without
    // showing who it is.
    EXPECT_EQ(CrashReportLog::Current().UserFingerprint(), LogFingerprint(id));

    // Neither the log nor the crash report names the user or shows an auth code.
    const std::string report = save_test::ReadFile(folder_.Path() / std::string(CrashReportLog::kFileName));
    // The user line has to be there first; without this check an empty report would pass the
    // search for the raw id below.
    EXPECT_NE(report.find("user: " + LogFingerprint(id)), std::string::npos) << report;
    // The fixture's capture exists before the session does, so the lines checked here include the
    // whole sign-in.
    for (const engine::LogLine& line : log_.Lines()) {
        EXPECT_EQ(line.text.find(id), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("code-"), std::string::npos) << line.text;
    }
    EXPECT_EQ(report.find(id), std::string::npos);
    // The user name is logged as a fingerprint as well, not only the id.
    EXPECT_TRUE(log_.Contains("FAF: Current user " + LogFingerprint(id) + " - " + LogFingerprint("Player")));

    // The event is raised by hand instead of playing for minutes. Its first argument becomes the
    // minute key and its second the session key, and the map comparison also fails on any further
    // key.
    AnalyticsTimerService::I()->OnMinutePassed.Invoke(3, 2);
    const std::map<std::string, std::string> keys = {{"minute", "3"}, {"session", "2"}};
    EXPECT_EQ(CrashReportLog::Current().CustomKeys(), keys);
}

TEST_F(CloudSignInTest, ARefusedSignInLetsTheStartUpGoOnOnceThePlatformServicesAreReady) {
    // Each row names who refuses, whether the cloud sign-in step still reports done, and the log
    // line that refusal leaves.
    struct Case {
        const char* name;
        bool gameServicesRefuse;
        bool cloudRefuses;
        bool authDone;
        const char* line;
    };
    const Case cases[] = {
        // No cloud sign-in follows, so its flags stay down.
        {"the game-services account", true, false, false, "Social Login: False"},
        // The refusal is raised, so the start-up need not wait out its time-out.
        {"the cloud service", false, true, true, "FAF: Exception the cloud sign-in was refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, so the second one does not start from files the first has
        // written.
        save_test::TempFolder folder;
        GameSession session(folder.Path(), save_test::kOnline);
        // The refusals are set before the boot, because the sign-in runs during it.
        LocalGameServicesAccount::Current().refuseSignIn = c.gameServicesRefuse;
        LocalCloudAuth::Current().refuseSignIn = c.cloudRefuses;
        const engine::LogCapture log(engine::LogCapture::Echo::Off);
        const double seconds = BootOnline(session);
        EXPECT_LT(seconds, kStartupTimeout / 2);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_TRUE(log.Contains("LC: Failure, Stop Loading"));
        // Done means that the step has ended, not that it succeeded: it is set even when the
        // game-services account refuses.
        EXPECT_TRUE(SocialLogin::Current().Done);
        // The two cases differ here. After a game-services refusal the cloud sign-in is not
        // reached and stays false; after a cloud refusal it ends and is true.
        EXPECT_EQ(FirebaseAuthFlow::Current().Done, c.authDone);
        // Without a user there is no document to read, so this step stays open in both cases.
        EXPECT_FALSE(FirestoreLocalData::Current().Done);
        EXPECT_FALSE(FirebaseAuthFlow::FirebaseUserId().has_value());
        EXPECT_TRUE(ServicesContainer::GetService<AuthSaveLoadService>()->GetUserId().empty());
    }
}

TEST_F(CloudSignInTest, TheSameUserAgainIsNoNewSignInASignOutRaisesNothingAndANewUserSignsInAgain) {
    GameSession session(folder_.Path(), save_test::kOnline);
    BootOnline(session);
    int successes = 0;
    const ListenerToken token;
    // The listener is added after the boot, so the sign-in of the start-up is not counted and the
    // count begins at 0.
    FirebaseAuthFlow::Current().successEvent.AddListener(token, [&successes] { ++successes; });
    const std::string id = LocalGameServicesAccount::UserIdOf("Player");

    {
        const engine::LogCapture log(engine::LogCapture::Echo::Off);
        // Raises the state change while the user is still the same. It is expected to log two
        // lines and to report no success.
        LocalCloudAuth::Current().StateChanged.Invoke();
        EXPECT_EQ(successes, 0);
        // The exact count is asserted before the lines are indexed, and it also shows that nothing
        // further was logged.
        ASSERT_EQ(log.Lines().size(), 2u);
        EXPECT_NE(log.Lines()[0].text.find("FAF: Auth State Changed"), std::string::npos);
        EXPECT_NE(log.Lines()[1].text.find("FAF: Current user"), std::string::npos);
    }
    {
        const engine::LogCapture log(engine::LogCapture::Echo::Off);
        // Signing out changes the user as well, but to nobody, so the success count has to stay at
        // 0.
        LocalCloudAuth::Current().SignOut();
        EXPECT_EQ(successes, 0);
        EXPECT_TRUE(log.Contains("FAF: Signed out " + LogFingerprint(id)));
        EXPECT_TRUE(log.Contains("FAF: Is Signed In False"));
        EXPECT_FALSE(FirebaseAuthFlow::FirebaseUserId().has_value());
        FirestoreLocalData::SaveDataInFirebase("Prepare Menu");
        EXPECT_FALSE(log.Contains("FLD: Not saved")) << "skipped quietly without a user";
    }
    {
        const engine::LogCapture log(engine::LogCapture::Echo::Off);
        LocalGameServicesAccount& account = LocalGameServicesAccount::Current();
        // The new profile name takes effect through the full chain: authenticate again, request a
        // code, then trade that code for a cloud user.
        account.profileName = "Other";
        ASSERT_TRUE(account.Authenticate(session.World()).success);
        const std::optional<std::string> code = account.RequestServerAuthCode();
        // Asserted because the code is dereferenced in the next steps.
        ASSERT_TRUE(code.has_value());
        ASSERT_TRUE(LocalCloudAuth::Current().SignInWithServerAuthCode(*code));
        EXPECT_FALSE(LocalCloudAuth::Current().SignInWithServerAuthCode(*code)) << "a code is good once";
        // The second use of the code was refused, so only the first one counts as a success.
        EXPECT_EQ(successes, 1);
        const std::string other = LocalGameServicesAccount::UserIdOf("Other");
        // The two ids have to differ, or the checks below would also pass with the old user still
        // in place.
        EXPECT_NE(other, id);
        EXPECT_EQ(FirebaseAuthFlow::FirebaseUserId(), other);
        EXPECT_EQ(ServicesContainer::GetService<AuthSaveLoadService>()->GetUserId(), other);
        EXPECT_TRUE(log.Contains("FLD: FirebaseAuthFlow OnSuccess")) << "the new user's document is read";
    }
}

} // namespace
