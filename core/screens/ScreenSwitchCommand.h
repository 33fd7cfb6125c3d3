#pragma once

#include "core/screens/ScreensTransitionType.h"
#include "core/screens/UIScreen.h"
#include "engine/core/Object.h"

#include <functional>
#include <utility>

namespace vexium {

// One queued switch from a screen to another.
class ScreenSwitchCommand {
public:
    ScreenSwitchCommand(UIScreen* fromScreen, UIScreen* toScreen, std::function<void()> onCompleteFromAction,
                        std::function<void()> onCompleteToAction, ScreensTransitionType transitionType,
                        bool useBlocker)
        : fromScreen_(fromScreen), toScreen_(toScreen),
          onCompleteFromAction_(std::move(onCompleteFromAction)),
          onCompleteToAction_(std::move(onCompleteToAction)), transitionType_(transitionType),
          useBlocker_(useBlocker) {}

    // nullptr when the screen was not given or has been destroyed since.
    UIScreen* FromScreen() const { return fromScreen_.Get(); }
    UIScreen* ToScreen() const { return toScreen_.Get(); }
    const std::function<void()>& OnCompleteFromAction() const { return onCompleteFromAction_; }
    const std::function<void()>& OnCompleteToAction() const { return onCompleteToAction_; }
    ScreensTransitionType TransitionType() const { return transitionType_; }
    bool UseBlocker() const { return useBlocker_; }

private:
    engine::Ref<UIScreen> fromScreen_;
    engine::Ref<UIScreen> toScreen_;
    std::function<void()> onCompleteFromAction_;
    std::function<void()> onCompleteToAction_;
    ScreensTransitionType transitionType_;
    bool useBlocker_;
};

} // namespace vexium
