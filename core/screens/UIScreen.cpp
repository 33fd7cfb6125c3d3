#include "core/screens/UIScreen.h"

namespace vexium {

void UIScreen::Show(std::function<void()> onCompleteCallback) {
    if (isAnimating_) {
        return;
    }
    isAnimating_ = true;
    completeCallback_ = [this, callback = std::move(onCompleteCallback)] {
        HandleSendEvent(ScreenEventType::Shown);
        if (callback) {
            callback();
        }
    };
    HandleSendEvent(ScreenEventType::Show);
}

void UIScreen::Hide(std::function<void()> onCompleteCallback) {
    if (isAnimating_) {
        return;
    }
    isAnimating_ = true;
    completeCallback_ = [this, callback = std::move(onCompleteCallback)] {
        HandleSendEvent(ScreenEventType::Hidden);
        if (callback) {
            callback();
        }
    };
    HandleSendEvent(ScreenEventType::Hide);
}

void UIScreen::Stop(bool onComplete) {
    if (onComplete) {
        RunPendingCompletion();
    }
    isAnimating_ = false;
}

void UIScreen::RunPendingCompletion() {
    // Out of the field first: the completion may start the next show, which sets a new one.
    std::function<void()> completion = std::exchange(completeCallback_, nullptr);
    if (completion) {
        completion();
    }
}

void UIScreen::HandleSendEvent(ScreenEventType eventType) {
    switch (eventType) {
    case ScreenEventType::Show:
        SendToAllScreenListeners([](ScreenListenerBase& listener) { listener.ReactOnShow(); });
        return;
    case ScreenEventType::Shown:
        SendToAllScreenListeners([](ScreenListenerBase& listener) { listener.ReactOnShown(); });
        return;
    case ScreenEventType::Hide:
        SendToAllScreenListeners([](ScreenListenerBase& listener) { listener.ReactOnHide(); });
        return;
    case ScreenEventType::Hidden:
        SendToAllScreenListeners([](ScreenListenerBase& listener) { listener.ReactOnHidden(); });
        return;
    }
}

void UIScreen::SendToAllScreenListeners(const std::function<void(ScreenListenerBase&)>& action) {
    for (const engine::Ref<ScreenListenerBase>& listener : screenListeners_) {
        if (ScreenListenerBase* const live = listener.Get()) {
            action(*live);
        }
    }
}

} // namespace vexium
