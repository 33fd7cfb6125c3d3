#include "core/SaveTestSupport.h"
#include "data/monthly/MonthlyLoginDataController.h"
#include "engine/persist/BinarySerializer.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vexium;
using Status = MonthlyLoginRewardStatus;

namespace {

constexpr const char* kFile = "MonthlyLoginData_offline.dat";

// The calendar as the first layout stored it, without its year.
struct YearlessMonthlyLoginRecord {
    static constexpr std::string_view kTypeName = "MonthlyLoginDataClass";

    int CurrentMonth = 0;
    bool IsCumulative1Claimed = false;
    bool IsCumulative2Claimed = false;
    bool IsConsecutiveClaimed = false;
    std::vector<Status> MonthlyRewardsStatus;

    template <class Archive> void Serialize(Archive& ar) {
        ar(CurrentMonth, IsCumulative1Claimed, IsCumulative2Claimed, IsConsecutiveClaimed,
           MonthlyRewardsStatus);
    }
};

// A calendar of `days` days with the given days (1-based) claimed.
std::vector<Status> Days(int days, const std::set<int>& claimed) {
    std::vector<Status> statuses(static_cast<std::size_t>(days), Status::Open);
    for (const int day : claimed) {
        statuses[static_cast<std::size_t>(day - 1)] = Status::Claimed;
    }
    return statuses;
}

MonthlyLoginDataClass Calendar(int year, int month, const std::set<int>& claimed) {
    MonthlyLoginDataClass progress;
    progress.CurrentYear = year;
    progress.CurrentMonth = month;
    progress.MonthlyRewardsStatus = Days(engine::DateTime::DaysInMonth(year, month), claimed);
    return progress;
}

class MonthlyLoginDataControllerTest : public ::testing::Test {
protected:
    MonthlyLoginDataController& Boot(engine::DateTime now) {
        session_.reset();
        MonthlyLoginDataController::ResetInstance();
        session_.emplace(folder_.Path(), save_test::kOffline);
        World().Clock().SetFixed(now);
        MonthlyLoginDataController& monthly =
            World().CreateGameObject("PlayerData").AddComponent<MonthlyLoginDataController>();
        monthly.LoadData();
        return monthly;
    }

    template <class Record>
    MonthlyLoginDataController& BootWith(const Record& progress, engine::DateTime now) {
        session_.reset();
        EXPECT_TRUE(engine::SaveRecordFile(engine::DataFolder(folder_.Path()), kFile, progress));
        return Boot(now);
    }

    engine::World& World() { return session_->World(); }
    bool FileExists() const { return std::filesystem::exists(folder_.Path() / kFile); }
    std::string FileBytes() const { return save_test::ReadFile(folder_.Path() / kFile); }

    void TearDown() override { session_.reset(); }

    save_test::TempFolder folder_;
    std::optional<save_test::Session> session_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
};

TEST_F(MonthlyLoginDataControllerTest, ANewPlayerGetsTheCurrentMonthAndNoFileUntilTheFirstClaim) {
    MonthlyLoginDataController& monthly = Boot(engine::DateTime(2024, 2, 10, 8, 0, 0));

    EXPECT_EQ(monthly.Progress(), Calendar(2024, 2, {}));
    EXPECT_EQ(monthly.Progress().MonthlyRewardsStatus.size(), 29U) << "a leap February";
    EXPECT_TRUE(log_.Contains("There is no MonthlyLogin data!"));
    EXPECT_TRUE(log_.Contains("Reset MonthlyLogin data complete!"));
    EXPECT_FALSE(FileExists());

    monthly.ClaimByDayIndex(9);

    EXPECT_EQ(Boot(engine::DateTime(2024, 2, 11)).Progress(), Calendar(2024, 2, {10}));
}

TEST_F(MonthlyLoginDataControllerTest, TheCalendarStartsAfreshInANewMonthOfAnyYear) {
    struct Case {
        const char* name;
        MonthlyLoginDataClass stored;
        engine::DateTime loadedAt;
        bool kept;
    };
    MonthlyLoginDataClass march2024 = Calendar(2024, 3, {1, 2, 3});
    march2024.IsCumulative1Claimed = true;
    march2024.IsConsecutiveClaimed = true;
    const std::vector<Case> cases = {
        {"February loaded on 1 March", Calendar(2024, 2, {1, 5}), engine::DateTime(2024, 3, 1), false},
        {"March loaded later in March", march2024, engine::DateTime(2024, 3, 31, 23, 59, 59), true},
        {"March loaded in March of the next year", march2024, engine::DateTime(2025, 3, 2), false},
        {"December loaded in January", Calendar(2024, 12, {31}), engine::DateTime(2025, 1, 1), false},
    };
    for (const Case& c : cases) {
        MonthlyLoginDataController& monthly = BootWith(c.stored, c.loadedAt);

        const MonthlyLoginDataClass expected =
            c.kept ? c.stored : Calendar(c.loadedAt.Year(), c.loadedAt.Month(), {});
        EXPECT_EQ(monthly.Progress(), expected) << c.name;
        EXPECT_EQ(Boot(c.loadedAt).Progress(), expected) << c.name << ": the new calendar is saved";
    }
}

TEST_F(MonthlyLoginDataControllerTest, ARecordWithoutItsYearIsKeptInItsMonthAndCoversTheWholeMonth) {
    // A February kept from a common year has a day too few for a leap February.
    YearlessMonthlyLoginRecord stored;
    stored.CurrentMonth = 2;
    stored.IsCumulative2Claimed = true;
    stored.MonthlyRewardsStatus = Days(28, {1, 28});

    MonthlyLoginDataController& monthly = BootWith(stored, engine::DateTime(2024, 2, 29, 9, 0, 0));

    EXPECT_EQ(monthly.Progress().CurrentYear, 2024);
    EXPECT_TRUE(monthly.Progress().IsCumulative2Claimed);
    EXPECT_EQ(monthly.Progress().MonthlyRewardsStatus, Days(29, {1, 28}));

    monthly.ClaimByDayIndex(28);
    EXPECT_EQ(Boot(engine::DateTime(2024, 2, 29, 10, 0, 0)).Progress().MonthlyRewardsStatus,
              Days(29, {1, 28, 29}));
}

TEST_F(MonthlyLoginDataControllerTest, AClaimOutsideTheMonthChangesNothing) {
    MonthlyLoginDataController& monthly = BootWith(Calendar(2024, 4, {2}), engine::DateTime(2024, 4, 20));
    monthly.ClaimCumulative1();
    const std::string written = FileBytes();

    for (const int index : {-1, 30, 31}) {
        EXPECT_THROW(monthly.ClaimByDayIndex(index), std::out_of_range) << index;
    }

    EXPECT_EQ(monthly.Progress().MonthlyRewardsStatus, Days(30, {2}));
    EXPECT_EQ(FileBytes(), written);
}

TEST_F(MonthlyLoginDataControllerTest, CountsOfClaimedDays) {
    struct Case {
        const char* name;
        int days;
        std::set<int> claimed;
        int consecutive;
        int cumulative;
    };
    std::set<int> everyDay;
    for (int day = 1; day <= 30; ++day) {
        everyDay.insert(day);
    }
    const std::vector<Case> cases = {
        {"days 1-7", 31, {1, 2, 3, 4, 5, 6, 7}, 7, 7},
        {"the longest run reaches the last day", 31, {1, 2, 3, 5, 6, 25, 26, 27, 28, 29, 30, 31}, 7, 12},
        {"the longest run is in the middle", 31, {1, 10, 11, 12, 13, 31}, 4, 6},
        {"every day of a 30-day month", 30, everyDay, 30, 30},
        {"no day", 31, {}, 0, 0},
        {"only the last day", 28, {28}, 1, 1},
    };
    for (const Case& c : cases) {
        MonthlyLoginDataClass stored;
        stored.CurrentYear = 2023;
        stored.CurrentMonth = c.days == 31 ? 1 : (c.days == 30 ? 4 : 2);
        stored.MonthlyRewardsStatus = Days(c.days, c.claimed);
        MonthlyLoginDataController& monthly =
            BootWith(stored, engine::DateTime(2023, stored.CurrentMonth, 15));

        EXPECT_EQ(monthly.GetTotalConsecutiveClaimed(), c.consecutive) << c.name;
        EXPECT_EQ(monthly.GetTotalCumulativeClaimed(), c.cumulative) << c.name;
    }
}

TEST_F(MonthlyLoginDataControllerTest, MilestonesAreSavedAndAResetDeletesTheFile) {
    const engine::DateTime now(2024, 5, 3);
    MonthlyLoginDataController& monthly = BootWith(Calendar(2024, 5, {1, 2}), now);

    monthly.ClaimConsecutive();
    monthly.ClaimCumulative2();
    MonthlyLoginDataClass expected = Calendar(2024, 5, {1, 2});
    expected.IsConsecutiveClaimed = true;
    expected.IsCumulative2Claimed = true;
    EXPECT_EQ(Boot(now).Progress(), expected);

    log_.Clear();
    MonthlyLoginDataController& again = Boot(now);
    again.ResetData();

    EXPECT_EQ(again.Progress(), Calendar(2024, 5, {}));
    EXPECT_FALSE(FileExists());
    EXPECT_TRUE(log_.Contains("Reset MonthlyLogin data complete!"));
}

} // namespace
