#pragma once

#include "engine/platform/Log.h"
#include "tutorial/TutorialStageBase.h"

#include <string>

namespace vexium {

// The line every finished stage leaves in the log: "FINISH STAGE 1.2".
inline void LogFinishedStage(const TutorialStageBase& stage) {
    engine::Log::Info("FINISH STAGE " + std::to_string(stage.TutorialStage()) + "." +
                      std::to_string(stage.TutorialSubStage()));
}

} // namespace vexium
