#include "core/SaveTestSupport.h"
#include "data/auth/AuthSaveLoadService.h"
#include "engine/persist/PreferenceStore.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <regex>
#include <string>

using namespace vexium;
using save_test::Damage;
using save_test::Session;

namespace {

constexpr const char* kFile = "AuthDataController.dat";

class AuthSaveLoadServiceTest : public ::testing::Test {
protected:
    AuthSaveLoadService& Start(engine::NetworkReachability network = save_test::kOffline) {
        session_.reset();
        session_.emplace(folder_.Path(), network);
        AuthSaveLoadService& service =
            session_->World().CreateGameObject("Services").AddComponent<AuthSaveLoadService>();
        service.InitializeService();
        return service;
    }

    std::filesystem::path File(std::string_view name) const { return folder_.Path() / name; }

    save_test::TempFolder folder_;
    std::optional<Session> session_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
};

TEST_F(AuthSaveLoadServiceTest, AFirstLaunchWritesAnEmptyRecordAndItsMark) {
    AuthSaveLoadService& service = Start();

    EXPECT_EQ(service.GetUserName(), "");
    EXPECT_EQ(service.GetUserId(), "");
    EXPECT_FALSE(service.GetIsFirstTimePlay());
    EXPECT_TRUE(std::filesystem::exists(File(kFile)));
    const engine::PreferenceStore prefs{engine::DataFolder(folder_.Path())};
    EXPECT_EQ(prefs.GetInt(kFile), 1);
}

TEST_F(AuthSaveLoadServiceTest, OnlineAndOfflineSessionsShareTheOneFile) {
    Start(save_test::kOnline).SubmitFirstTimePlay(true);

    AuthSaveLoadService& offline = Start(save_test::kOffline);

    EXPECT_TRUE(offline.GetIsFirstTimePlay());
    EXPECT_EQ(save_test::FilesStartingWith(folder_.Path(), "AuthDataController").size(), 1U);
}

TEST_F(AuthSaveLoadServiceTest, ThePlayedFlagFollowsTheLastSubmission) {
    AuthSaveLoadService& service = Start();
    service.SubmitFirstTimePlay(true);
    EXPECT_TRUE(Start().GetIsFirstTimePlay());

    Start().SubmitFirstTimePlay(false);
    EXPECT_FALSE(Start().GetIsFirstTimePlay());
}

TEST_F(AuthSaveLoadServiceTest, CredentialsAreStoredAndLoggedOnlyAsFingerprints) {
    AuthSaveLoadService& service = Start();
    service.SetUserCredentials("user-id-C", "Carol Old");
    log_.Clear();

    service.SetUserCredentials("user-id-A", "Bob New");

    EXPECT_EQ(service.GetUserId(), "user-id-A");
    EXPECT_EQ(service.GetUserName(), "Bob New");
    ASSERT_EQ(log_.Count(" : "), 1U);
    for (const char* secret : {"user-id-A", "Bob New", "user-id-C", "Carol Old"}) {
        EXPECT_FALSE(log_.Contains(secret)) << secret;
    }
    // The start-up log's form, and different users give different fingerprints, so the line still
    // tells sign-ins apart.
    const std::string line = log_.Lines().back().text;
    std::smatch match;
    ASSERT_TRUE(
        std::regex_match(line, match, std::regex(R"(### (#[0-9a-f]{8}) : (#[0-9a-f]{8}) - [0-9.e-]+)")))
        << line;
    EXPECT_NE(match[1].str(), match[2].str());

    AuthSaveLoadService& reloaded = Start();
    EXPECT_EQ(reloaded.GetUserId(), "user-id-A");
    EXPECT_EQ(reloaded.GetUserName(), "Bob New");
}

TEST_F(AuthSaveLoadServiceTest, ADamagedFileGivesAnEmptyRecordAndKeepsACopy) {
    for (const Damage damage : {Damage::CutShort, Damage::FlippedByte}) {
        for (const auto& old : save_test::FilesStartingWith(folder_.Path(), std::string(kFile) + ".")) {
            std::filesystem::remove(File(old));
        }
        Start().SetUserCredentials("someone", "Someone");
        const std::string damaged = save_test::Damaged(save_test::ReadFile(File(kFile)), damage);
        save_test::WriteFile(File(kFile), damaged);

        AuthSaveLoadService& service = Start();

        EXPECT_EQ(service.GetUserId(), "");
        EXPECT_EQ(save_test::FilesStartingWith(folder_.Path(), std::string(kFile) + ".damaged-").size(), 1U);
    }
}

} // namespace
