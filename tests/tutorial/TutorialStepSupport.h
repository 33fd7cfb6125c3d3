#pragma once

// The tutorial's step as the tests compare and print it ("2.1"): read from the running service,
// from an announcement, or from the progress file.

#include "core/saving/SaveLoadService.h"
#include "core/services/ServicesContainer.h"
#include "engine/core/World.h"
#include "tutorial/TutorialControlService.h"
#include "tutorial/TutorialPhraseSave.h"
#include "tutorial/TutorialPhraseService.h"
#include "tutorial/TutorialStageEvent.h"

#include <optional>
#include <ostream>

namespace vexium::tutorial_test {

struct Step {
    int stage;
    int subStage;
    bool operator==(const Step&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Step& step) {
    return out << step.stage << "." << step.subStage;
}

inline Step Of(const TutorialStageEvent& event) {
    return {event.TutorialStage(), event.TutorialSubStage()};
}

// The step the tutorial service holds active now.
inline Step ActiveStep() {
    return Of(ServicesContainer::GetService<TutorialControlService>()->ActiveTutorialStage());
}

// The step the progress file holds, or none when there is no readable file.
inline std::optional<Step> StepInFile(engine::World& world) {
    const std::optional<TutorialPhraseSave> saved = SaveLoadService::LoadInformation<TutorialPhraseSave>(
        world, TutorialPhraseService::TutorialPhraseSavePath);
    if (!saved) {
        return std::nullopt;
    }
    return Step{saved->tutorialPhrase, saved->tutorialSubPhrase};
}

} // namespace vexium::tutorial_test
