#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "powers/augments/AugmentBase.h"
#include "powers/resistance/ResistanceFatalityConfigSo.h"

#include <memory>
#include <utility>

namespace engine {
class Collider2D;
} // namespace engine

namespace vexium {

class ResistanceFatalityZoneSpawner;
class ResistanceZoneTrigger;

// Resistance: a zone stands at a free spot of the location; a while after the hero walks into it,
// it leaves and comes back elsewhere. One move at a time; a deactivation cancels a move under way.
class ResistanceFatalityControl : public AugmentBase {
public:
    // Game time before the zone is placed, at activation and after a move's wait.
    static constexpr double kPlaceDelaySeconds = 0.1;

    void InitializeAugment() override;
    void ActivateAugment() override;
    void DeactivateAugment() override;

    // Template set-up.
    void SetResistanceFatalityConfig(std::shared_ptr<const ResistanceFatalityConfigSo> config) {
        resistanceFatalityConfig_ = std::move(config);
    }
    void SetParts(ResistanceFatalityZoneSpawner& spawner, ResistanceZoneTrigger& zoneTrigger);

    bool SafeZoneChangeProcess() const { return safeZoneChangeProcess_; }

protected:
    void OnDestroy() override;

private:
    void HandleZoneEntered(engine::Collider2D& other);
    engine::Routine PlaceZone();
    engine::Routine MoveZone();
    // Whole milliseconds, as the waits count them.
    static double Milliseconds(float seconds);

    std::shared_ptr<const ResistanceFatalityConfigSo> resistanceFatalityConfig_ =
        std::make_shared<const ResistanceFatalityConfigSo>();
    engine::Ref<ResistanceFatalityZoneSpawner> resistanceFatalityZone_;
    engine::Ref<ResistanceZoneTrigger> zoneTrigger_;
    engine::Connection contactSubscription_;
    engine::RoutineHandle placeRoutine_;
    engine::RoutineHandle moveRoutine_;
    bool safeZoneChangeProcess_ = false;
};

} // namespace vexium
