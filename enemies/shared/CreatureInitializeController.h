#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace vexium {

// Resets a creature's parts for each new life, in the order its template lists them. The order
// matters: an enemy's stats come before its damage intake (which reads the fresh maximum health
// and damage), and the damage intake before its movement.
class CreatureInitializeController : public engine::Component {
public:
    // Template set-up: the parts in initialisation order, and whether every enable runs the
    // initialisation by itself (pooled enemies are initialised by their controller instead).
    void SetInitializeControllers(std::vector<engine::Ref<engine::Component>> initializeControllers) {
        initializeControllers_ = std::move(initializeControllers);
    }
    // A part a kind adds to the common ones; it comes after them.
    void AddInitializeController(engine::Ref<engine::Component> part) {
        initializeControllers_.push_back(std::move(part));
    }
    void SetAutoInitializeOnEnableAvailable(bool available) { autoInitializeOnEnableAvailable_ = available; }

    // Once per component: collects the listed parts that can be initialised, in list order; the
    // others are skipped.
    void Initialize();
    // Initialises every collected part, in list order.
    void InitializeControllersOnEnable();

protected:
    void OnEnable() override;

private:
    bool autoInitializeOnEnableAvailable_ = false;
    std::vector<engine::Ref<engine::Component>> initializeControllers_;
    std::vector<engine::Ref<engine::Component>> initializeControllersList_;
    bool initialized_ = false;
};

} // namespace vexium
