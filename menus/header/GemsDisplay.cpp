/*
 * Loads the gem counter on enable and swaps it with the Vexium counter for the evolve page.
 */
#include "menus/header/GemsDisplay.h"

#include "data/hub/DataController.h"

namespace vexium {

void GemsDisplay::OnEnable() {
    if (const DataController* const hub = DataController::I()) {
        SetCurrentValue(hub->Progress().CurrentGemsAmount);
    }
    UpdateDisplay();
}

// Both pairs get opposite states in one call, so passing false brings the gem counter and its
// button back; unset objects are skipped.
void GemsDisplay::EvolveMenuVexiumHeader(bool e) {
    for (const engine::Ref<engine::GameObject>* shown : {&gems_, &gemsText_}) {
        if (engine::GameObject* const object = shown->Get()) {
            object->SetActive(!e);
        }
    }
    for (const engine::Ref<engine::GameObject>* shown : {&vexiums_, &vexiumsText_}) {
        if (engine::GameObject* const object = shown->Get()) {
            object->SetActive(e);
        }
    }
    if (engine::Button* const button = button_.Get()) {
        button->SetInteractable(!e);
    }
}

} // namespace vexium
