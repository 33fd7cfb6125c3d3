/*
 * Brings a tentacle's hit box out when the hero enters the range zone and puts it away again on
 * retreat. The trigger entry starts the strike and hands the tentacle a reference to this zone;
 * the tentacle calls back later, with CheckPlayerLocation after a strike and ExitedRange when the
 * hero is gone. The hit box is hidden again at every enable.
 */
#include "enemies/bosses/TentaclesSecondaryController.h"

#include "core/physics/ColliderTags.h"
#include "enemies/bosses/TentacleController.h"
#include "enemies/bosses/TentaticlusDamageable.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace vexium {

void TentaclesSecondaryController::SetParts(TentaticlusDamageable& damageable,
                                            TentacleController& tentacleController,
                                            engine::Collider2D& triggerZone) {
    damageable_.Reset(&damageable);
    tentacleController_.Reset(&tentacleController);
    triggerZone_.Reset(&triggerZone);
}

void TentaclesSecondaryController::OnEnable() {
    HideHitBox();
}

void TentaclesSecondaryController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag(ColliderTags::Player)) {
        return;
    }
    if (TentaticlusDamageable* const hitBox = damageable_.Get()) {
        hitBox->GetGameObject().SetActive(true);
        hitBox->SetEnabled(true);
    }
    TentacleController* const tentacle = tentacleController_.Get();
    if (tentacle == nullptr) {
        return;
    }
    tentacle->EnteredRange();
    // The tentacle keeps the reference, so one hand-over serves later entries too. It may follow
    // EnteredRange because the strike first asks the zone 2.31 s after it starts.
    if (!sentController_) {
        tentacle->ReceiveController(*this);
        sentController_ = true;
    }
}

bool TentaclesSecondaryController::CheckPlayerLocation() {
    const engine::Collider2D* const zone = triggerZone_.Get();
    if (zone == nullptr) {
        return false;
    }
    const engine::Bounds2D box = zone->Bounds();
    // The query uses the zone's bounding box, unrotated, rather than its exact shape, and takes
    // every layer, so the tag test below has to pick out the hero.
    const int found = GetWorld().System<engine::PhysicsSystem>().OverlapBox(
        box.center, box.Size(), 0.0f, engine::LayerMask::Everything(), overlaps_);
    for (int i = 0; i < found; ++i) {
        if (overlaps_[static_cast<std::size_t>(i)]->CompareTag(ColliderTags::Player)) {
            return true;
        }
    }
    return false;
}

void TentaclesSecondaryController::ExitedRange() {
    if (TentaticlusDamageable* const hitBox = damageable_.Get()) {
        hitBox->ToggleSpotlight(false);
    }
    HideHitBox();
}

void TentaclesSecondaryController::HideHitBox() {
    if (TentaticlusDamageable* const hitBox = damageable_.Get()) {
        hitBox->SetEnabled(false);
        hitBox->GetGameObject().SetActive(false);
    }
}

} // namespace vexium
