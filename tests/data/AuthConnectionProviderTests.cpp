#include "core/SaveTestSupport.h"
#include "data/hub/AuthConnectionProvider.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vexium;
using save_test::Session;

namespace {

TEST(AuthConnectionProvider, TheWordFollowsTheNetworkUnlessOnlyTheOtherSetIsOnDisk) {
    struct Case {
        const char* name;
        engine::NetworkReachability network;
        std::vector<const char*> files;
        const char* word;
    };
    const std::vector<Case> cases = {
        {"new player offline", save_test::kOffline, {}, "offline"},
        {"new player on carrier data",
         engine::NetworkReachability::ReachableViaCarrierDataNetwork,
         {},
         "playGames"},
        {"new player on a local network",
         engine::NetworkReachability::ReachableViaLocalAreaNetwork,
         {},
         "playGames"},
        {"played online, starts offline", save_test::kOffline, {"DataControllerplayGames.dat"}, "playGames"},
        {"played offline, starts online", save_test::kOnline, {"EnergyDataControlleroffline.dat"}, "offline"},
        {"only the offline experience file", save_test::kOnline, {"ExperienceDataoffline.dat"}, "offline"},
        {"only an offline task file", save_test::kOnline, {"DailyWeeklyTasksData_offline.dat"}, "offline"},
        {"both sets, offline",
         save_test::kOffline,
         {"DataControllerplayGames.dat", "DataControlleroffline.dat"},
         "offline"},
        {"both sets, online",
         save_test::kOnline,
         {"LocationsData_playGames.dat", "MonthlyLoginData_offline.dat"},
         "playGames"},
        {"the sign-in file belongs to no set", save_test::kOffline, {"AuthDataController.dat"}, "offline"},
    };
    for (const Case& c : cases) {
        save_test::TempFolder folder;
        for (const char* file : c.files) {
            save_test::WriteFile(folder.Path() / file, "x");
        }
        engine::LogCapture log(engine::LogCapture::Echo::Off);
        Session session(folder.Path(), c.network);
        EXPECT_EQ(AuthConnectionProvider::GetLastAuthProvider(session.World()), c.word) << c.name;
    }
}

TEST(AuthConnectionProvider, TheWordIsKeptForTheSessionAndChosenAgainAtTheNextStart) {
    save_test::TempFolder folder;
    {
        Session session(folder.Path(), save_test::kOnline);
        EXPECT_EQ(AuthConnectionProvider::GetLastAuthProvider(session.World()), "playGames");
        session.World().Net().SetReachability(save_test::kOffline);
        EXPECT_EQ(AuthConnectionProvider::GetLastAuthProvider(session.World()), "playGames");
    }
    Session next(folder.Path(), save_test::kOffline);
    EXPECT_EQ(AuthConnectionProvider::GetLastAuthProvider(next.World()), "offline");
}

TEST(AuthConnectionProvider, TakingTheOtherSetIsLogged) {
    save_test::TempFolder folder;
    save_test::WriteFile(folder.Path() / "DataControllerplayGames.dat", "x");
    engine::LogCapture log(engine::LogCapture::Echo::Off);
    Session session(folder.Path(), save_test::kOffline);

    AuthConnectionProvider::GetLastAuthProvider(session.World());
    AuthConnectionProvider::GetLastAuthProvider(session.World());

    EXPECT_EQ(log.Count("\"playGames\" set"), 1U);
}

} // namespace
