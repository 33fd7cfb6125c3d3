#pragma once

#include "data/monthly/MonthlyLoginRewardStatus.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace vexium {

// The monthly login calendar of one UTC calendar month: one entry per day (entry i is day i + 1) and
// the three milestone flags. A new record is blank (month 0, no days); the owner's reset builds the
// current month.
struct MonthlyLoginDataClass {
    static constexpr std::string_view kTypeName = "MonthlyLoginDataClass";
    // 1 added CurrentYear; records of version 0 do not know their year.
    static constexpr std::uint32_t kVersion = 1;

    // 1 to 12.
    int CurrentMonth = 0;
    bool IsCumulative1Claimed = false;
    bool IsCumulative2Claimed = false;
    bool IsConsecutiveClaimed = false;
    std::vector<MonthlyLoginRewardStatus> MonthlyRewardsStatus;
    // The year of CurrentMonth, so that the same month of a later year starts a new calendar; 0 when
    // the record was written before years were kept.
    int CurrentYear = 0;

    bool operator==(const MonthlyLoginDataClass&) const = default;

    template <class Archive> void Serialize(Archive& ar) {
        ar(CurrentMonth, IsCumulative1Claimed, IsCumulative2Claimed, IsConsecutiveClaimed,
           MonthlyRewardsStatus);
        if (ar.Version() >= 1) {
            ar(CurrentYear);
        }
    }
};

} // namespace vexium
