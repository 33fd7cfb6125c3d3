#include "core/screens/CommonUIScreen.h"

#include "engine/core/GameObject.h"

#include <utility>

namespace vexium {

void CommonUIScreen::Show(std::function<void()> onCompleteCallback) {
    if (isAnimating_) {
        return;
    }
    GetGameObject().SetActive(true);
    UIScreen::Show(std::move(onCompleteCallback));
    RunPendingCompletion();
    isAnimating_ = false;
}

void CommonUIScreen::Hide(std::function<void()> onCompleteCallback) {
    if (isAnimating_) {
        return;
    }
    UIScreen::Hide(std::move(onCompleteCallback));
    RunPendingCompletion();
    isAnimating_ = false;
    GetGameObject().SetActive(false);
}

} // namespace vexium
