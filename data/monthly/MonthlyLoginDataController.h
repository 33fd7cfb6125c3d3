#pragma once

#include "data/hub/DataOwnerComponent.h"
#include "data/monthly/MonthlyLoginDataClass.h"

namespace vexium {

// Owner of the monthly login calendar: one entry per day of the current UTC month, open or claimed,
// and three milestones (consecutive claimed days, and two counts of claimed days). A new month (of
// any year) starts a fresh calendar, tested only when the file loads at boot: a running process keeps
// its calendar across the month's end. The record is local only. The popup decides which days can
// be claimed and grants the rewards.
class MonthlyLoginDataController
    : public DataOwnerComponent<MonthlyLoginDataController, MonthlyLoginDataClass> {
public:
    MonthlyLoginDataController();

    // Day dayIndex + 1 of the calendar's month becomes claimed; saves. An index outside the month is
    // std::out_of_range and changes nothing.
    void ClaimByDayIndex(int dayIndex);
    // The number of claimed days.
    int GetTotalCumulativeClaimed() const;
    // The longest run of consecutive claimed days anywhere in the month.
    int GetTotalConsecutiveClaimed() const;
    void ClaimConsecutive();
    void ClaimCumulative1();
    void ClaimCumulative2();

protected:
    MonthlyLoginDataController& GetCurrentInstance() override { return *this; }
    MonthlyLoginDataClass MakeDefaultProgress() override;
    // The month check of the boot load.
    void OnProgressRead() override;

private:
    // The calendar's own month length (a leap February has 29 days).
    int DaysInRecordMonth() const;
    // Adds open days until the calendar covers its whole month.
    void CoverWholeMonth();
    engine::DateTime Now() const;
};

} // namespace vexium
