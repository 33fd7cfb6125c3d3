#include "core/SaveTestSupport.h"
#include "core/saving/SaveLoadService.h"
#include "data/locations/LocationsDataService.h"
#include "engine/persist/PreferenceStore.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vexium;
using save_test::Damage;
using save_test::Session;

namespace {

constexpr const char* kFile = "LocationsData_offline.dat";

class LocationsDataServiceTest : public ::testing::Test {
protected:
    LocationsDataService& Create(engine::NetworkReachability network = save_test::kOffline) {
        session_.reset();
        session_.emplace(folder_.Path(), network);
        return session_->World().CreateGameObject("Services").AddComponent<LocationsDataService>();
    }

    // A new process whose locations service has been initialised by the installer.
    LocationsDataService& Start(engine::NetworkReachability network = save_test::kOffline) {
        LocationsDataService& service = Create(network);
        service.InitializeService();
        return service;
    }

    std::vector<bool> OpenFlags(const LocationsDataService& service) const {
        std::vector<bool> open;
        for (const LocationDataClass& location : service.LocationsData()) {
            open.push_back(location.Open);
        }
        return open;
    }

    std::filesystem::path File(std::string_view name) const { return folder_.Path() / name; }
    std::string SavedFile() const { return save_test::ReadFile(File(kFile)); }

    save_test::TempFolder folder_;
    std::optional<Session> session_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
};

LocationProgressDataClass CloudCopy() {
    LocationProgressDataClass cloud;
    cloud.LocationData.resize(9);
    for (int i = 0; i < 4; ++i) {
        cloud.LocationData[static_cast<std::size_t>(i)].Open = true;
        cloud.LocationData[static_cast<std::size_t>(i)].BestScore = 10 * (i + 1);
    }
    cloud.ActiveLocationIndex = 2;
    cloud.TreasureHunterLevel = 7;
    cloud.TreasureHunterBestScore = 300;
    return cloud;
}

TEST_F(LocationsDataServiceTest, ANewPlayerHasNineLocationsWithTheFirstOpenAndActive) {
    LocationsDataService& before = Create();
    EXPECT_EQ(before.CountOpenLocations(), 1);
    EXPECT_EQ(before.CountTotalLocations(), 1);

    LocationsDataService& service = Start();

    EXPECT_EQ(OpenFlags(service),
              (std::vector<bool>{true, false, false, false, false, false, false, false, false}));
    for (const LocationDataClass& location : service.LocationsData()) {
        EXPECT_EQ(location.BestScore, 0);
        EXPECT_FALSE(location.HasKey);
    }
    EXPECT_EQ(service.GetActiveLocation(), 0);
    EXPECT_EQ(service.GetActiveLocationName(), "1. Laboratory");
    EXPECT_EQ(service.GetTreasureHunterLevel(), 0);
    EXPECT_EQ(service.GetTreasureHunterBestScore(), 0);
    EXPECT_EQ(service.CountOpenLocations(), 1);
    EXPECT_EQ(service.CountTotalLocations(), 9);
    EXPECT_EQ(service.GetLocationName(8), "9. Military Base");
    EXPECT_EQ(service.GetLocationName(9), "Coming soon...");
    EXPECT_THROW(service.GetLocationName(10), std::out_of_range);
    EXPECT_TRUE(std::filesystem::exists(File(kFile)));
    const engine::PreferenceStore prefs{engine::DataFolder(folder_.Path())};
    EXPECT_EQ(prefs.GetInt(kFile), 1);
}

TEST_F(LocationsDataServiceTest, AWinOpensTheNextLocationOnlyOnce) {
    LocationsDataService& service = Start();

    service.SubmitLocationWin();
    EXPECT_EQ(service.GetActiveLocation(), 1);
    EXPECT_EQ(service.CountOpenLocations(), 2);

    // The player goes back to the first location and wins it again: the next one is open already.
    service.SubmitActiveLocation(0);
    const std::string saved = SavedFile();
    service.SubmitLocationWin();
    EXPECT_EQ(service.GetActiveLocation(), 0);
    EXPECT_EQ(service.CountOpenLocations(), 2);
    EXPECT_EQ(SavedFile(), saved) << "nothing changed, nothing saved";

    const std::vector<bool> open = OpenFlags(service);
    LocationsDataService& reloaded = Start();
    EXPECT_EQ(reloaded.GetActiveLocation(), 0);
    EXPECT_EQ(OpenFlags(reloaded), open);
}

TEST_F(LocationsDataServiceTest, WinningTheLastLocationChangesNothing) {
    LocationsDataService& service = Start();
    for (int i = 0; i < 8; ++i) {
        service.SubmitLocationWin();
    }
    ASSERT_EQ(service.GetActiveLocation(), 8);
    ASSERT_EQ(service.CountOpenLocations(), 9);
    const std::string saved = SavedFile();

    service.SubmitLocationWin();

    EXPECT_EQ(service.GetActiveLocation(), 8);
    EXPECT_EQ(SavedFile(), saved);
}

TEST_F(LocationsDataServiceTest, OnlyIndexesOfTheListCanBecomeActive) {
    LocationsDataService& service = Start();
    for (const int index : {-1, 9, 10}) {
        service.SubmitActiveLocation(index);
        EXPECT_EQ(service.GetActiveLocation(), 0) << index;
    }
    service.SubmitActiveLocation(8);
    EXPECT_EQ(Start().GetActiveLocation(), 8);
}

TEST_F(LocationsDataServiceTest, BestScoresAreKeptWhenBeatenOnly) {
    LocationsDataService& service = Start();
    service.SubmitLocationBestScore(55);
    service.SubmitTreasureHunterBestScore(80);
    const std::string saved = SavedFile();

    service.SubmitLocationBestScore(40);
    service.SubmitLocationBestScore(55);
    service.SubmitTreasureHunterBestScore(79);
    EXPECT_EQ(SavedFile(), saved);

    service.SubmitLocationBestScore(60);
    service.SubmitTreasureHunterBestScore(81);
    LocationsDataService& reloaded = Start();
    EXPECT_EQ(reloaded.LocationsData()[0].BestScore, 60);
    EXPECT_EQ(reloaded.LocationsData()[1].BestScore, 0);
    EXPECT_EQ(reloaded.GetTreasureHunterBestScore(), 81);
}

TEST_F(LocationsDataServiceTest, TreasureHunterWinsRaiseTheLevel) {
    LocationsDataService& service = Start();
    service.SubmitTreasureHunterWin();
    service.SubmitTreasureHunterWin();
    EXPECT_EQ(Start().GetTreasureHunterLevel(), 2);
}

TEST_F(LocationsDataServiceTest, ResetGivesTheDefaultListAgain) {
    LocationsDataService& service = Start();
    service.SubmitLocationWin();
    service.SubmitTreasureHunterWin();

    service.ResetProgress();

    EXPECT_EQ(service.CountOpenLocations(), 1);
    EXPECT_EQ(service.GetActiveLocation(), 0);
    EXPECT_EQ(Start().GetTreasureHunterLevel(), 0);
}

TEST_F(LocationsDataServiceTest, ACloudCopyReplacesTheListOnceAndKeepsTheLocalTreasureHunter) {
    LocationsDataService& service = Start();
    service.SubmitTreasureHunterWin();
    std::filesystem::remove(File(kFile));
    LocationsDataService& fresh = Start();
    fresh.SubmitTreasureHunterWin();

    EXPECT_TRUE(fresh.TrySetExperienceProgress(CloudCopy()));
    EXPECT_EQ(fresh.GetActiveLocation(), 2);
    EXPECT_EQ(fresh.CountOpenLocations(), 4);
    EXPECT_EQ(fresh.GetTreasureHunterLevel(), 1);
    EXPECT_EQ(fresh.GetTreasureHunterBestScore(), 0);
    EXPECT_FALSE(fresh.TrySetExperienceProgress(CloudCopy()));

    LocationsDataService& reloaded = Start();
    EXPECT_EQ(reloaded.LocationsData()[3].BestScore, 40);
    EXPECT_FALSE(reloaded.TrySetExperienceProgress(CloudCopy())) << "a local file was found";
}

TEST_F(LocationsDataServiceTest, ACloudCopyThatDoesNotFitTheLocationsIsRefused) {
    struct Case {
        const char* name;
        void (*spoil)(LocationProgressDataClass&);
    };
    const std::vector<Case> cases = {
        {"no entries",
         [](LocationProgressDataClass& p) {
             p.LocationData.clear();
             p.ActiveLocationIndex = 0;
         }},
        {"too few entries", [](LocationProgressDataClass& p) { p.LocationData.resize(8); }},
        {"too many entries", [](LocationProgressDataClass& p) { p.LocationData.resize(10); }},
        {"active index past the list", [](LocationProgressDataClass& p) { p.ActiveLocationIndex = 9; }},
        {"negative active index", [](LocationProgressDataClass& p) { p.ActiveLocationIndex = -1; }},
        {"negative best score", [](LocationProgressDataClass& p) { p.LocationData[5].BestScore = -2; }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(File(kFile));
        LocationsDataService& service = Start();
        LocationProgressDataClass cloud = CloudCopy();
        c.spoil(cloud);

        EXPECT_FALSE(service.TrySetExperienceProgress(cloud)) << c.name;
        EXPECT_EQ(service.CountOpenLocations(), 1) << c.name;
        EXPECT_EQ(service.GetActiveLocation(), 0) << c.name;
        EXPECT_TRUE(service.TrySetExperienceProgress(CloudCopy())) << c.name;
    }
}

TEST_F(LocationsDataServiceTest, AFileWhoseActiveLocationIsOutsideItsListIsSetRightAtLoad) {
    struct Case {
        const char* name;
        int active;
        int locations;
        int opened;
        int expected;
    };
    const Case cases[] = {
        {"past the list", 9, 9, 3, 2},
        {"far past the list", 1000000, 9, 1, 0},
        {"negative", -1, 9, 5, 4},
        {"an empty list", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        LocationProgressDataClass record;
        record.ActiveLocationIndex = c.active;
        record.LocationData.resize(static_cast<std::size_t>(c.locations));
        for (int i = 0; i < c.opened; ++i) {
            record.LocationData[static_cast<std::size_t>(i)].Open = true;
            record.LocationData[static_cast<std::size_t>(i)].BestScore = 10 * (i + 1);
        }
        record.TreasureHunterLevel = 3;
        {
            save_test::Session writer(folder_.Path(), save_test::kOffline);
            ASSERT_TRUE(SaveLoadService::SaveInformation(writer.World(), record, kFile));
        }
        log_.Clear();

        LocationsDataService& service = Start();

        EXPECT_EQ(service.GetActiveLocation(), c.expected) << c.name;
        EXPECT_EQ(service.CountTotalLocations(), 9) << c.name;
        EXPECT_EQ(service.GetTreasureHunterLevel(), 3) << c.name << ": the rest of the record stays";
        EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "is not one of its")) << c.name;
        // The run's end saves its best score without a throw, and the file is sound from now on.
        EXPECT_NO_THROW(service.SubmitLocationBestScore(500)) << c.name;
        EXPECT_EQ(service.LocationsData()[static_cast<std::size_t>(c.expected)].BestScore, 500) << c.name;
        log_.Clear();
        EXPECT_EQ(Start().GetActiveLocation(), c.expected) << c.name;
        EXPECT_FALSE(log_.Contains("is not one of its")) << c.name;
    }
}

TEST_F(LocationsDataServiceTest, ADamagedFileGivesTheDefaultsAndKeepsACopy) {
    for (const Damage damage : {Damage::CutShort, Damage::FlippedByte}) {
        for (const auto& old : save_test::FilesStartingWith(folder_.Path(), std::string(kFile) + ".")) {
            std::filesystem::remove(File(old));
        }
        Start().SubmitLocationWin();
        const std::string damaged = save_test::Damaged(SavedFile(), damage);
        save_test::WriteFile(File(kFile), damaged);

        LocationsDataService& service = Start();

        EXPECT_EQ(service.CountOpenLocations(), 1);
        EXPECT_EQ(service.GetActiveLocation(), 0);
        const auto copies = save_test::FilesStartingWith(folder_.Path(), std::string(kFile) + ".damaged-");
        ASSERT_EQ(copies.size(), 1U);
        EXPECT_EQ(save_test::ReadFile(File(copies.front())), damaged);
        EXPECT_NE(SavedFile(), damaged) << "defaults are written over it";
    }
}

} // namespace
