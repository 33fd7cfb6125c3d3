/*
 * Runs the zone's cycle with two routines: PlaceZone takes a standing zone away and puts it at a
 * new spot, and MoveZone waits after the hero's entry, then runs PlaceZone. safeZoneChangeProcess_
 * blocks further entries until the move is done. SetParts must come before InitializeAugment and
 * ActivateAugment, which skip parts that are not set.
 */
#include "powers/resistance/ResistanceFatalityControl.h"

#include "core/physics/ColliderTags.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "powers/resistance/ResistanceFatalityZoneSpawner.h"
#include "powers/resistance/ResistanceZoneTrigger.h"

namespace vexium {

void ResistanceFatalityControl::SetParts(ResistanceFatalityZoneSpawner& spawner,
                                         ResistanceZoneTrigger& zoneTrigger) {
    resistanceFatalityZone_ = spawner;
    zoneTrigger_ = zoneTrigger;
}

void ResistanceFatalityControl::InitializeAugment() {
    if (ResistanceFatalityZoneSpawner* const spawner = resistanceFatalityZone_.Get()) {
        spawner->Initialize(resistanceFatalityConfig_);
    }
}

void ResistanceFatalityControl::ActivateAugment() {
    if (ResistanceZoneTrigger* const trigger = zoneTrigger_.Get()) {
        // The handler captures this, so the connection must end before the control does; OnDestroy
        // sees to that through DeactivateAugment.
        contactSubscription_ =
            trigger->Entered().Connect([this](engine::Collider2D& other) { HandleZoneEntered(other); });
    }
    StopRoutine(placeRoutine_);
    placeRoutine_ = StartRoutine(PlaceZone());
}

void ResistanceFatalityControl::DeactivateAugment() {
    contactSubscription_.Disconnect();
    // A placement or a move still waiting would otherwise go on without the fatality.
    StopRoutine(placeRoutine_);
    placeRoutine_ = {};
    StopRoutine(moveRoutine_);
    moveRoutine_ = {};
    // The stopped MoveZone can no longer clear the flag; left set, it would make the next
    // activation ignore the hero.
    safeZoneChangeProcess_ = false;
}

void ResistanceFatalityControl::OnDestroy() {
    DeactivateAugment();
}

// The cast drops any fraction of a millisecond: 0.0625 s is 62.5 ms, cut to 62, and returns 0.062.
double ResistanceFatalityControl::Milliseconds(float seconds) {
    return static_cast<double>(static_cast<int>(seconds * 1000.0f)) / 1000.0;
}

void ResistanceFatalityControl::HandleZoneEntered(engine::Collider2D& other) {
    if (!other.GetGameObject().CompareTag(ColliderTags::Player) || safeZoneChangeProcess_) {
        return;
    }
    safeZoneChangeProcess_ = true;
    moveRoutine_ = StartRoutine(MoveZone());
}

engine::Routine ResistanceFatalityControl::PlaceZone() {
    co_await engine::WaitForSeconds(kPlaceDelaySeconds);
    ResistanceFatalityZoneSpawner* spawner = resistanceFatalityZone_.Get();
    // On a first placement no zone stands yet, so the exit and its wait are skipped.
    if (spawner != nullptr && spawner->ZoneActive()) {
        spawner->DeactivateSafeZone();
        co_await engine::WaitForSeconds(Milliseconds(resistanceFatalityConfig_->DeactivateDelay()));
        // Fetched again because the spawner may have gone during the wait.
        spawner = resistanceFatalityZone_.Get();
    }
    if (spawner != nullptr) {
        spawner->PlaceSafeZone();
    }
    placeRoutine_ = {};
}

// With the default tuning the zone stands elsewhere about 3.7 s after the entry: 3.0 s here, then
// 0.1 s and the 0.6 s exit in PlaceZone.
engine::Routine ResistanceFatalityControl::MoveZone() {
    co_await engine::WaitForSeconds(Milliseconds(resistanceFatalityConfig_->ChangePlaceDuration()));
    StopRoutine(placeRoutine_);
    placeRoutine_ = StartRoutine(PlaceZone());
    co_await engine::WaitForRoutine(placeRoutine_);
    safeZoneChangeProcess_ = false;
    moveRoutine_ = {};
}

} // namespace vexium
