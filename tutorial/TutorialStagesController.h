#pragma once

#include "engine/core/Component.h"

namespace vexium {

// The gameplay scene's set of tutorial stages, bound to the tutorial's active step each time the
// gameplay scene becomes the active scene. The stages of the first run join it with the tutorial;
// until then the set holds none.
class TutorialStagesController : public engine::Component {
public:
    // Binds the stage set to the tutorial control service.
    void Activate();

    // How often the set has been bound, for tests.
    int Activations() const { return activations_; }

private:
    int activations_ = 0;
};

} // namespace vexium
