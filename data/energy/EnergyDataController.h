#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "data/energy/SaveEnergyDataClass.h"
#include "data/hub/DataOwnerComponent.h"
#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"

#include <memory>

namespace vexium {

// Owner of the energy that runs cost: regenerates one point every RestoreDuration seconds up to
// MaxEnergy in a routine that ticks once per real-time second (so also while the game is paused), and
// catches up at its first tick with the time spent away. Grants have no upper limit. The record is
// local only. Spends floor at 0 and never check affordability: callers compare Progress() first.
class EnergyDataController : public DataOwnerComponent<EnergyDataController, SaveEnergyDataClass> {
public:
    static constexpr int MaxEnergy = 20;
    static constexpr int RestoreDuration = 600;

    EnergyDataController();

    // Spends energy and makes sure regeneration runs. Time spent at full energy earns nothing: a
    // spend from full starts a new regeneration period.
    void UseEnergy(int amount);
    // Grants energy (no cap) without starting regeneration; raises the energy channel unless silent.
    void AddEnergy(int energy, bool isSilent);
    // Floors the energy at 0 and saves.
    void SaveTotalEnergy();
    // (Re)starts the restore routine; its first tick credits the points due since NextEnergyTime.
    void StartRestore();
    // Raises the energy channel with the current energy.
    void UpdateEnergy();
    // Raises the timer channel with 0.
    void UpdateTimer();
    // Refills the ad refills once their period is over.
    void CheckRefreshTime();
    void ReduceAttemptsByAd();

    static engine::DateTime AddDuration(engine::DateTime time, int duration);

    // Whether the restore routine runs.
    bool IsRestoring() const { return restoring_; }

    // Raised with the new energy after a spend or a non-silent grant.
    void SetOnEnergyValueChangedChannel(std::shared_ptr<IntEventChannelSO> channel) {
        onEnergyValueChangedChannel_ = std::move(channel);
    }
    // Raised with 0 whenever the countdown to the next point must be redrawn.
    void SetOnUpdateEnergyTimerChannel(std::shared_ptr<IntEventChannelSO> channel) {
        onUpdateEnergyTimerChannel_ = std::move(channel);
    }
    // Raised with 0 when the energy must be redrawn without an animation.
    void SetOnUpdateEnergySilentChannel(std::shared_ptr<IntEventChannelSO> channel) {
        onUpdateEnergySilentChannel_ = std::move(channel);
    }

protected:
    EnergyDataController& GetCurrentInstance() override { return *this; }
    SaveEnergyDataClass MakeDefaultProgress() override;
    // Routines stop with the component, so regeneration no longer runs.
    void OnDisable() override;

private:
    engine::Routine RestoreRoutine();
    // Adds every point that has come due, up to MaxEnergy.
    void CreditDuePoints();
    void RestartRestoreRoutine();
    engine::DateTime Now() const;

    std::shared_ptr<IntEventChannelSO> onEnergyValueChangedChannel_;
    std::shared_ptr<IntEventChannelSO> onUpdateEnergyTimerChannel_;
    std::shared_ptr<IntEventChannelSO> onUpdateEnergySilentChannel_;
    bool restoring_ = false;
    engine::RoutineHandle restoreRoutine_;
};

} // namespace vexium
