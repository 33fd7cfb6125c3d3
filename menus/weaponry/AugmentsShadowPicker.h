#pragma once

#include "data/augments/AugmentType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <functional>

namespace vexium {

// The shadow over the weaponry page while an augment waits for a slot: the next slot tapped takes
// it (the equipment panel does that), a tap on the shadow itself gives up and runs the callback.
class AugmentsShadowPicker : public engine::Component {
public:
    using CollectedDelegate = std::function<void()>;

    void SetShadow(engine::GameObject& shadow) { shadow_ = shadow; }

    void Show(CollectedDelegate collectedDelegate);
    // The shadow's button: hides it and runs the callback, when there is one.
    void Hide();
    // Hides it without the callback: a slot took the augment.
    void HideWithoutCallback();
    bool IsOpen() const;

    // The augment waiting for a slot.
    AugmentType WaitingAugment() const { return augmentType_; }
    void SetWaitingAugment(AugmentType type) { augmentType_ = type; }

private:
    engine::Ref<engine::GameObject> shadow_;
    CollectedDelegate collectedDelegate_;
    AugmentType augmentType_ = AugmentType::None;
};

} // namespace vexium
