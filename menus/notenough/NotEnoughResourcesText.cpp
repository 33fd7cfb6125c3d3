/*
 * Shows a short toast and hides it from a timed routine. Display fills the text, restarts the
 * animation and starts HideLater, which runs on independently of later displays.
 */
#include "menus/notenough/NotEnoughResourcesText.h"

#include <string>
#include <utility>

namespace vexium {

void NotEnoughResourcesText::SetSceneObjects(SceneObjects objects) {
    scene_ = std::move(objects);
    if (engine::GameObject* const textObj = scene_.textObj.Get()) {
        textObj->SetActive(false);
    }
}

void NotEnoughResourcesText::Display(std::string_view resourceText) {
    if (engine::GameObject* const textObj = scene_.textObj.Get()) {
        textObj->SetActive(true);
    }
    if (engine::Text* const text = scene_.text.Get()) {
        text->SetText("Not enough " + std::string(resourceText));
    }
    if (engine::Animator* const animator = scene_.animator.Get()) {
        // The rebind resets the animator, and the zero-length update then evaluates it without
        // moving time forward.
        animator->Rebind();
        animator->Update(0.0f);
    }
    // Each display hides on its own schedule, so the first of two quick ones ends the text.
    StartRoutine(HideLater());
}

engine::Routine NotEnoughResourcesText::HideLater() {
    // Displays at 0.0 s and 0.5 s hide at 0.9 s and 1.4 s, so the second text is seen for only 0.4
    // s. The reference is resolved again after the wait, as the object may be gone by then.
    co_await engine::WaitForSecondsRealtime(kHideSeconds);
    if (engine::GameObject* const textObj = scene_.textObj.Get()) {
        textObj->SetActive(false);
    }
}

} // namespace vexium
