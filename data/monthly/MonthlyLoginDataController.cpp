#include "data/monthly/MonthlyLoginDataController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vexium {

namespace {

// This owner's reset always reports itself complete, with or without a file to delete.
constexpr DataOwnerFile kMonthlyFile{"/MonthlyLoginData_", "There is no MonthlyLogin data!",
                                     "Reset MonthlyLogin data complete!",
                                     "Reset MonthlyLogin data complete!"};

} // namespace

MonthlyLoginDataController::MonthlyLoginDataController() : DataOwnerComponent(kMonthlyFile) {}

void MonthlyLoginDataController::ClaimByDayIndex(int dayIndex) {
    if (dayIndex < 0 || dayIndex >= DaysInRecordMonth()) {
        throw std::out_of_range("Monthly login: day index " + std::to_string(dayIndex) +
                                " is outside the month of " + std::to_string(DaysInRecordMonth()) + " days");
    }
    CoverWholeMonth();
    MutableProgress().MonthlyRewardsStatus[static_cast<std::size_t>(dayIndex)] =
        MonthlyLoginRewardStatus::Claimed;
    SaveData();
}

int MonthlyLoginDataController::GetTotalCumulativeClaimed() const {
    const auto& days = Progress().MonthlyRewardsStatus;
    return static_cast<int>(std::count(days.begin(), days.end(), MonthlyLoginRewardStatus::Claimed));
}

int MonthlyLoginDataController::GetTotalConsecutiveClaimed() const {
    int longest = 0;
    int current = 0;
    for (const MonthlyLoginRewardStatus day : Progress().MonthlyRewardsStatus) {
        if (day == MonthlyLoginRewardStatus::Claimed) {
            ++current;
        } else {
            longest = std::max(longest, current);
            current = 0;
        }
    }
    return std::max(longest, current);
}

void MonthlyLoginDataController::ClaimConsecutive() {
    MutableProgress().IsConsecutiveClaimed = true;
    SaveData();
}

void MonthlyLoginDataController::ClaimCumulative1() {
    MutableProgress().IsCumulative1Claimed = true;
    SaveData();
}

void MonthlyLoginDataController::ClaimCumulative2() {
    MutableProgress().IsCumulative2Claimed = true;
    SaveData();
}

MonthlyLoginDataClass MonthlyLoginDataController::MakeDefaultProgress() {
    const engine::DateTime now = Now();
    MonthlyLoginDataClass progress;
    progress.CurrentMonth = now.Month();
    progress.CurrentYear = now.Year();
    progress.MonthlyRewardsStatus.assign(
        static_cast<std::size_t>(engine::DateTime::DaysInMonth(now.Year(), now.Month())),
        MonthlyLoginRewardStatus::Open);
    return progress;
}

void MonthlyLoginDataController::OnProgressRead() {
    const engine::DateTime now = Now();
    MonthlyLoginDataClass& progress = MutableProgress();
    // A record written before years were kept is taken to be of this year when its month matches.
    const bool sameYear = progress.CurrentYear == 0 || progress.CurrentYear == now.Year();
    if (progress.CurrentMonth != now.Month() || !sameYear) {
        progress = MakeDefaultProgress();
        SaveData();
        return;
    }
    progress.CurrentYear = now.Year();
    CoverWholeMonth();
}

int MonthlyLoginDataController::DaysInRecordMonth() const {
    const MonthlyLoginDataClass& progress = Progress();
    const int year = progress.CurrentYear != 0 ? progress.CurrentYear : Now().Year();
    return engine::DateTime::DaysInMonth(year, progress.CurrentMonth);
}

void MonthlyLoginDataController::CoverWholeMonth() {
    auto& days = MutableProgress().MonthlyRewardsStatus;
    const auto monthLength = static_cast<std::size_t>(std::max(0, DaysInRecordMonth()));
    if (days.size() < monthLength) {
        days.resize(monthLength, MonthlyLoginRewardStatus::Open);
    }
}

engine::DateTime MonthlyLoginDataController::Now() const {
    return GetWorld().Clock().Now();
}

} // namespace vexium
