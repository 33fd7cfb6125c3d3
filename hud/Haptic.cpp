/*
 * Buzzes the device when the haptic event fires. The listener lives only from OnEnable to
 * OnDisable, so an event handed over while the component is enabled is not heard until the next
 * enable.
 */
#include "hud/Haptic.h"

#include "data/hub/DataController.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"

namespace vexium {

void Haptic::OnEnable() {
    if (hapticEvent_) {
        hapticEvent_->event.AddListener(this, &Haptic::OnHaptic);
    }
}

void Haptic::OnDisable() {
    if (hapticEvent_) {
        hapticEvent_->event.RemoveListener(this, &Haptic::OnHaptic);
    }
}

void Haptic::OnHaptic(const void* /*sender*/, int /*value*/) {
    // The flag is true while vibration is switched off.
    const DataController* const hub = DataController::I();
    // Without a data hub the player's choice is unknown, so nothing vibrates.
    if (hub != nullptr && !hub->VibrationStatus()) {
        GetWorld().System<engine::Device>().Vibrate(VibrationMilliseconds);
    }
}

} // namespace vexium
