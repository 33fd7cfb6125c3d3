#pragma once

#include "core/screens/ScreenEventType.h"
#include "core/screens/ScreenListenerBase.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>
#include <utility>
#include <vector>

namespace vexium {

// A screen that shows and hides, telling its listeners of each step (Show, then Shown when the
// show is over; Hide, then Hidden). While a show or hide is in progress the screen is animating and
// ignores further shows and hides, whose callbacks then never run; Stop ends the one in progress.
class UIScreen : public engine::Component {
public:
    // Starts showing; `onCompleteCallback` (may be empty) runs once the show is over. The base
    // sends Show and leaves the completion pending for the subclass (or Stop) to run.
    virtual void Show(std::function<void()> onCompleteCallback);
    // The same for hiding, with Hide and Hidden.
    virtual void Hide(std::function<void()> onCompleteCallback);
    // With `onComplete`, a pending completion runs now; either way the screen stops animating.
    virtual void Stop(bool onComplete);
    void CompleteAnimation(bool considerOnCompleted) { UIScreen::Stop(considerOnCompleted); }

    bool IsAnimating() const { return isAnimating_; }
    bool HasPendingCompletion() const { return static_cast<bool>(completeCallback_); }

    // Scene set-up.
    void SetScreenListeners(std::vector<engine::Ref<ScreenListenerBase>> listeners) {
        screenListeners_ = std::move(listeners);
    }

protected:
    void HandleSendEvent(ScreenEventType eventType);
    void SendToAllScreenListeners(const std::function<void(ScreenListenerBase&)>& action);
    // Takes the pending completion out of its field and runs it; nothing when none is pending.
    void RunPendingCompletion();

    bool isAnimating_ = false;

private:
    std::vector<engine::Ref<ScreenListenerBase>> screenListeners_;
    std::function<void()> completeCallback_;
};

} // namespace vexium
