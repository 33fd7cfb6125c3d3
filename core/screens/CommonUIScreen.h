#pragma once

#include "core/screens/UIScreen.h"

#include <functional>

namespace vexium {

// A screen that shows and hides at once, inside the call: Show activates its object, then Show,
// Shown and the callback; Hide sends Hide, Hidden and the callback, then deactivates the object.
// During the callback the screen still counts as animating.
class CommonUIScreen : public UIScreen {
public:
    void Show(std::function<void()> onCompleteCallback) override;
    void Hide(std::function<void()> onCompleteCallback) override;
};

} // namespace vexium
