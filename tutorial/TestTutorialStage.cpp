#include "tutorial/TestTutorialStage.h"

#include "engine/platform/Log.h"

namespace vexium {

void TestTutorialStage::ActivateStage() {
    engine::Log::Info("ACTIVATED");
}

void TestTutorialStage::DeactivateStage() {
    engine::Log::Info("DEACTIVATED");
}

} // namespace vexium
