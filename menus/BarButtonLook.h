#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"

namespace vexium {

// What a bottom-bar button's "isPressed" animation shows, drawn without clips: the pressed button
// takes the bright colour. It follows its animator's parameter, checked
// once a frame, and changes the picture only when the parameter has changed. Other buttons that
// light up by an animator bool (a side of a toggle, a chest that can be claimed) name their own
// parameter and the value that lights them.
class BarButtonLook : public engine::Component {
public:
    // Scene set-up: the animator the navigation sets, the button's backdrop and its two colours.
    void SetUp(engine::Animator& animator, engine::Image& backdrop, engine::Color normal,
               engine::Color pressed);
    void SetUp(engine::Animator& animator, engine::Image& backdrop, engine::Color normal,
               engine::Color pressed, int parameter, bool pressedWhen);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Show(bool pressed);

    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::Image> backdrop_;
    engine::Color normal_;
    engine::Color pressed_;
    int parameter_ = 0;
    bool pressedWhen_ = true;
    bool shownPressed_ = false;
    bool hasShown_ = false;
};

} // namespace vexium
