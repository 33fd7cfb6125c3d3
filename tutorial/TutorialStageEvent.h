#pragma once

namespace vexium {

// One tutorial step, written "2.1" for stage 2, sub-stage 1. A stage of 5 or more means the
// tutorial is over. Every change of step makes a new one, so a listener may keep the one it got.
class TutorialStageEvent {
public:
    TutorialStageEvent(int tutorialStage, int tutorialSubStage)
        : tutorialStage_(tutorialStage), tutorialSubStage_(tutorialSubStage) {}

    int TutorialStage() const { return tutorialStage_; }
    int TutorialSubStage() const { return tutorialSubStage_; }

    bool operator==(const TutorialStageEvent&) const = default;

private:
    int tutorialStage_;
    int tutorialSubStage_;
};

} // namespace vexium
