#pragma once

#include "core/screens/ScreenBlocker.h"
#include "core/screens/ScreenSwitchCommand.h"
#include "core/screens/ScreensTransitionType.h"
#include "core/screens/UIScreen.h"
#include "core/services/InstantService.h"
#include "engine/core/Object.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>

namespace vexium {

// Runs screen switches one after another. A switch hides the old screen and shows the new one,
// in series (the new one shows once the old one is hidden) or in parallel, and is over once both
// have completed; a switch asked for meanwhile waits in a queue and starts inside the completion
// that ends the one before it. Each screen is stopped (its pending completion run) before it is
// shown or hidden, so an interrupted animation of it still reports its end. A missing screen counts
// as completed at once.
class ScreensSwitcher : public InstantService {
public:
    // Once: takes the screen blocker, which must be initialised before this service.
    void InitializeService() override;

    // Note the order: the to-callback comes before the from-callback here.
    void SwitchScreens(UIScreen* fromScreen, UIScreen* toScreen, std::function<void()> onCompleteTo,
                       std::function<void()> onCompleteFrom, ScreensTransitionType transitionType,
                       bool useScreenBlocker);
    // Empties the queue; a running switch goes on to its end.
    void ToDefaultState() { screenSwitchCommands_.clear(); }

    bool IsSwitching() const { return isSwitching_; }
    std::size_t QueuedCommands() const { return screenSwitchCommands_.size(); }

protected:
    void OnDestroy() override { ToDefaultState(); }

private:
    void CompleteSwitchCommand(std::shared_ptr<const ScreenSwitchCommand> command);
    void HandleCompletedScreenAnimation(const ScreenSwitchCommand& command);
    void ChangeBlocker(bool block);

    std::deque<std::shared_ptr<const ScreenSwitchCommand>> screenSwitchCommands_;
    engine::Ref<ScreenBlocker> screenBlocker_;
    bool isSwitching_ = false;
    int completionIterations_ = 0;
    bool initialized_ = false;
};

} // namespace vexium
