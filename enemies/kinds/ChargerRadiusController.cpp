#include "enemies/kinds/ChargerRadiusController.h"

#include "core/physics/ColliderTags.h"
#include "enemies/kinds/ChargerController.h"
#include "engine/physics/Collider2D.h"

namespace vexium {

void ChargerRadiusController::OnTriggerEnter2D(engine::Collider2D& other) {
    ChargerController* const charger = chargerController_.Get();
    if (charger == nullptr) {
        return;
    }
    // Every contact of the zone reaches the charger's own hooks next, as its body's.
    charger->NoteChargeZoneContact();
    if (other.CompareTag(ColliderTags::Player)) {
        charger->StartCharge();
    }
}

} // namespace vexium
