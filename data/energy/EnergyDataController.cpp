#include "data/energy/EnergyDataController.h"
#include "data/hub/Counters.h"

#include "core/utilities/CustomUtilities.h"

#include <algorithm>
#include <limits>

namespace vexium {

namespace {

constexpr DataOwnerFile kEnergyFile{"/EnergyDataController", "There is no Energy data!",
                                    "Reset Energy data complete!", "No Energy data to delete."};

constexpr int kByAdAttempts = 3;
constexpr double kRestoreTickSeconds = 1.0;

// Energy stops at the ends of int instead of wrapping around.
} // namespace

EnergyDataController::EnergyDataController() : DataOwnerComponent(kEnergyFile) {}

void EnergyDataController::UseEnergy(int amount) {
    // Regeneration that came due while no routine ran is credited first, so the spend below sees
    // whether the player really was at full energy.
    if (!restoring_) {
        CreditDuePoints();
    }
    SaveEnergyDataClass& progress = MutableProgress();
    const bool wasFull = progress.TotalEnergy >= MaxEnergy;
    progress.TotalEnergy = std::max(0, AddClamped(progress.TotalEnergy, -static_cast<long long>(amount)));
    Raise(onEnergyValueChangedChannel_, progress.TotalEnergy);
    if (wasFull) {
        // Nothing regenerates at full energy: the first point is due a whole period after the spend,
        // however long ago the last one came. This holds while the routine runs too: a catch-up
        // that stopped at the cap a moment ago leaves its due time in the past.
        progress.NextEnergyTime = AddDuration(Now(), RestoreDuration);
    }
    SaveData();
    if (restoring_) {
        return;
    }
    RestartRestoreRoutine();
}

void EnergyDataController::AddEnergy(int energy, bool isSilent) {
    SaveEnergyDataClass& progress = MutableProgress();
    progress.TotalEnergy = AddClamped(progress.TotalEnergy, energy);
    SaveTotalEnergy();
    UpdateTimer();
    if (!isSilent) {
        UpdateEnergy();
    }
}

void EnergyDataController::SaveTotalEnergy() {
    SaveEnergyDataClass& progress = MutableProgress();
    progress.TotalEnergy = std::max(0, progress.TotalEnergy);
    SaveData();
}

void EnergyDataController::StartRestore() {
    RestartRestoreRoutine();
}

void EnergyDataController::UpdateEnergy() {
    Raise(onEnergyValueChangedChannel_, Progress().TotalEnergy);
}

void EnergyDataController::UpdateTimer() {
    Raise(onUpdateEnergyTimerChannel_, 0);
}

void EnergyDataController::CheckRefreshTime() {
    const engine::DateTime now = Now();
    SaveEnergyDataClass& progress = MutableProgress();
    if (now <= progress.RefreshAttemptsTime) {
        return;
    }
    progress.ByAdAttempts = kByAdAttempts;
    progress.RefreshAttemptsTime = now.AddDays(1.0);
    SaveData();
}

void EnergyDataController::ReduceAttemptsByAd() {
    SaveEnergyDataClass& progress = MutableProgress();
    progress.ByAdAttempts = std::max(0, AddClamped(progress.ByAdAttempts, -1));
    SaveData();
}

engine::DateTime EnergyDataController::AddDuration(engine::DateTime time, int duration) {
    return time.AddSeconds(duration);
}

SaveEnergyDataClass EnergyDataController::MakeDefaultProgress() {
    // A routine still running ends at its next tick, since the energy is then full.
    restoring_ = false;
    const engine::DateTime now = Now();
    SaveEnergyDataClass progress;
    progress.TotalEnergy = MaxEnergy;
    progress.NextEnergyTime = now;
    progress.LastAddedTime = now;
    progress.RefreshAttemptsTime = now.AddDays(1.0);
    progress.ByAdAttempts = kByAdAttempts;
    return progress;
}

void EnergyDataController::OnDisable() {
    restoring_ = false;
    restoreRoutine_ = {};
}

engine::Routine EnergyDataController::RestoreRoutine() {
    UpdateTimer();
    Raise(onUpdateEnergySilentChannel_, 0);
    restoring_ = true;
    while (true) {
        if (Progress().TotalEnergy >= MaxEnergy) {
            restoring_ = false;
            co_return;
        }
        CreditDuePoints();
        UpdateTimer();
        co_await engine::WaitForSecondsRealtime(kRestoreTickSeconds);
    }
}

void EnergyDataController::CreditDuePoints() {
    const engine::DateTime now = Now();
    SaveEnergyDataClass& progress = MutableProgress();
    engine::DateTime due = progress.NextEnergyTime;
    int added = 0;
    while (now > due && progress.TotalEnergy < MaxEnergy) {
        ++progress.TotalEnergy;
        ++added;
        if (progress.LastAddedTime > due) {
            due = progress.LastAddedTime;
        }
        due = AddDuration(due, RestoreDuration);
    }
    if (added == 0) {
        return;
    }
    progress.LastAddedTime = now;
    progress.NextEnergyTime = due;
    Raise(onUpdateEnergySilentChannel_, 0);
    SaveTotalEnergy();
}

void EnergyDataController::RestartRestoreRoutine() {
    CustomUtilities::DeactivateRoutine(engine::Ref<engine::Component>(this), restoreRoutine_);
    // The routine that was stopped may have left the flag set.
    restoring_ = false;
    restoreRoutine_ = StartRoutine(RestoreRoutine());
}

engine::DateTime EnergyDataController::Now() const {
    return GetWorld().Clock().Now();
}

} // namespace vexium
