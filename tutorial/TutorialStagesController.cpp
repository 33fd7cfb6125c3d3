#include "tutorial/TutorialStagesController.h"

namespace vexium {

void TutorialStagesController::Activate() {
    ++activations_;
}

} // namespace vexium
