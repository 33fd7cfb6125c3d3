#include "core/SaveTestSupport.h"
#include "data/hub/SaveSystemPaths.h"

#include <gtest/gtest.h>

using namespace vexium;
using save_test::Session;

namespace {

TEST(SaveSystemPaths, NamesCarryTheProviderWordWithoutSeparatorOrLeadingSlash) {
    struct Case {
        engine::NetworkReachability network;
        const char* experience;
        const char* locations;
    };
    const Case cases[] = {
        {engine::NetworkReachability::NotReachable, "ExperienceDataoffline.dat", "LocationsData_offline.dat"},
        {engine::NetworkReachability::ReachableViaCarrierDataNetwork, "ExperienceDataplayGames.dat",
         "LocationsData_playGames.dat"},
        {engine::NetworkReachability::ReachableViaLocalAreaNetwork, "ExperienceDataplayGames.dat",
         "LocationsData_playGames.dat"},
    };
    for (const Case& c : cases) {
        save_test::TempFolder folder;
        Session session(folder.Path(), c.network);
        EXPECT_EQ(SaveSystemPaths::PlayerExperienceSavePath(session.World()), c.experience);
        EXPECT_EQ(SaveSystemPaths::LocationsSavePath(session.World()), c.locations);
    }
}

TEST(SaveSystemPaths, StayOnTheSetTheSessionStartedWithWhenTheNetworkDrops) {
    save_test::TempFolder folder;
    Session session(folder.Path(), save_test::kOnline);
    ASSERT_EQ(SaveSystemPaths::PlayerExperienceSavePath(session.World()), "ExperienceDataplayGames.dat");

    session.World().Net().SetReachability(save_test::kOffline);

    EXPECT_EQ(SaveSystemPaths::PlayerExperienceSavePath(session.World()), "ExperienceDataplayGames.dat");
    EXPECT_EQ(SaveSystemPaths::LocationsSavePath(session.World()), "LocationsData_playGames.dat");
}

} // namespace
