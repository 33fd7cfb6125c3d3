#pragma once

#include "core/scenes/ScreenFadeType.h"

#include <functional>
#include <utility>

namespace vexium {

// One requested screen fade and what to do once it has played.
class FadeCommand {
public:
    FadeCommand(ScreenFadeType attachedFadeType, std::function<void()> onCompleteAction)
        : attachedFadeType_(attachedFadeType), onCompleteAction_(std::move(onCompleteAction)) {}

    ScreenFadeType AttachedFadeType() const { return attachedFadeType_; }
    const std::function<void()>& OnCompleteAction() const { return onCompleteAction_; }

private:
    ScreenFadeType attachedFadeType_;
    std::function<void()> onCompleteAction_;
};

} // namespace vexium
