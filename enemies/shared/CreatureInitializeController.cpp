/*
 * Sifts the listed parts once into those that can be initialised, then runs these in order on
 * request, or on each enable when the automatic switch is set.
 */
#include "enemies/shared/CreatureInitializeController.h"

#include "enemies/shared/ICreatureInitialize.h"

namespace vexium {

void CreatureInitializeController::Initialize() {
    // The collected list is fixed from the first call on: a part added later is never initialised.
    if (initialized_) {
        return;
    }
    initializeControllersList_.clear();
    for (const engine::Ref<engine::Component>& part : initializeControllers_) {
        if (dynamic_cast<ICreatureInitialize*>(part.Get()) != nullptr) {
            initializeControllersList_.push_back(part);
        }
    }
    initialized_ = true;
}

void CreatureInitializeController::InitializeControllersOnEnable() {
    for (const engine::Ref<engine::Component>& part : initializeControllersList_) {
        // A part destroyed since it was collected is passed over.
        if (auto* const initializable = dynamic_cast<ICreatureInitialize*>(part.Get())) {
            initializable->InitializeOnEnable();
        }
    }
}

void CreatureInitializeController::OnEnable() {
    if (!autoInitializeOnEnableAvailable_) {
        return;
    }
    // Must come first: on the first enable the collected list is still empty without it.
    Initialize();
    InitializeControllersOnEnable();
}

} // namespace vexium
