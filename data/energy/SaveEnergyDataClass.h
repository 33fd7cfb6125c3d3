#pragma once

#include "engine/platform/DateTime.h"

#include <string_view>

namespace vexium {

// The energy record. A new record is blank; the owner's reset gives the starting values (full energy,
// three ad refills). Timestamps are UTC.
struct SaveEnergyDataClass {
    static constexpr std::string_view kTypeName = "SaveEnergyDataClass";

    // Never negative; grants may take it above the regeneration cap.
    int TotalEnergy = 0;
    // When the next regenerated point is due.
    engine::DateTime NextEnergyTime;
    // When regeneration last added energy.
    engine::DateTime LastAddedTime;
    // When the ad refills may refill.
    engine::DateTime RefreshAttemptsTime;
    // Energy refills by rewarded ad left in this period.
    int ByAdAttempts = 0;

    bool operator==(const SaveEnergyDataClass&) const = default;

    template <class Archive> void Serialize(Archive& ar) {
        ar(TotalEnergy, NextEnergyTime, LastAddedTime, RefreshAttemptsTime, ByAdAttempts);
    }
};

} // namespace vexium
