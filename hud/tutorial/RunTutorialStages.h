#pragma once

#include "core/channels/EventLevelUp.h"
#include "core/channels/IntEventChannelSO.h"
#include "tutorial/TutorialStagesController.h"

#include <memory>

namespace engine {
class Transform;
class World;
} // namespace engine

namespace vexium {

// The channels the first run's stages talk over.
struct RunTutorialChannels {
    std::shared_ptr<EventLevelUp> levelUpEvent;
    std::shared_ptr<IntEventChannelSO> startTutorialEvent;
};

// Builds the first run's three tutorial steps under `parent` (the run's stage set), with the
// message panel of the first, and returns them as the set's stage 1.
TutorialStagesController::StagesByNumber
BuildRunTutorialStages(engine::World& world, engine::Transform& parent, const RunTutorialChannels& channels);

} // namespace vexium
