/*
 * Polls one animator bool after each frame's updates and recolours the backdrop when the answer
 * differs from the one last shown. The short SetUp fills in the navigation's pressed parameter and
 * defers to the full one.
 */
#include "menus/BarButtonLook.h"

#include "menus/NavigationController.h"

namespace vexium {

void BarButtonLook::SetUp(engine::Animator& animator, engine::Image& backdrop, engine::Color normal,
                          engine::Color pressed) {
    SetUp(animator, backdrop, normal, pressed, NavigationController::kIsPressedHash, true);
}

void BarButtonLook::SetUp(engine::Animator& animator, engine::Image& backdrop, engine::Color normal,
                          engine::Color pressed, int parameter, bool pressedWhen) {
    animator_ = animator;
    backdrop_ = backdrop;
    normal_ = normal;
    pressed_ = pressed;
    parameter_ = parameter;
    pressedWhen_ = pressedWhen;
}

void BarButtonLook::OnEnable() {
    // Forgets the last colour shown, so the next LateUpdate paints even if the state seems
    // unchanged.
    hasShown_ = false;
}

void BarButtonLook::LateUpdate() {
    const engine::Animator* const animator = animator_.Get();
    if (animator == nullptr) {
        return;
    }
    // With pressedWhen_ false, a parameter of false gives false == false, so the button lights
    // while the bool is off.
    const bool pressed = animator->GetBool(parameter_) == pressedWhen_;
    if (!hasShown_ || pressed != shownPressed_) {
        Show(pressed);
    }
}

void BarButtonLook::Show(bool pressed) {
    hasShown_ = true;
    shownPressed_ = pressed;
    if (engine::Image* const backdrop = backdrop_.Get()) {
        backdrop->SetColor(pressed ? pressed_ : normal_);
    }
}

} // namespace vexium
