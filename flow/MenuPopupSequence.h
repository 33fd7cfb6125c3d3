#pragma once

#include "engine/core/Component.h"

namespace vexium {

// The menu's popup sequencer as the game's flow hands it the menu's openings: the launch step at the
// first opening after start-up, and the start of the end-of-run sequence with the run's result. The
// menu's PopUpDisplayController, which sits above the game's flow, is this component.
class MenuPopupSequence : public engine::Component {
public:
    virtual void GameLaunched() = 0;
    virtual void CheckDisplayable(bool isPlayerWon, bool hasQuit, int newExperienceGained, int narrativeIndex,
                                  bool isNewLocation, bool isPiggy) = 0;
};

} // namespace vexium
