/*
 * Loads the coin and Vexium counters from the hub's records on enable; without a hub, the value
 * already held is drawn again.
 */
#include "menus/header/CurrencyDisplays.h"

#include "data/hub/DataController.h"

namespace vexium {

void CoinsDisplay::OnEnable() {
    if (const DataController* const hub = DataController::I()) {
        SetCurrentValue(hub->Progress().CurrentCoinsAmount);
    }
    UpdateDisplay();
}

void VexiumsDisplay::OnEnable() {
    if (const DataController* const hub = DataController::I()) {
        SetCurrentValue(hub->Progress().CurrentVexiumsAmount);
    }
    UpdateDisplay();
}

} // namespace vexium
