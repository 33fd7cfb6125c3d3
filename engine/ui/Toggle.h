#pragma once

#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;

// An on/off switch. A click flips it while it is interactable; every change of the value (from a
// click or `SetIsOn`) runs `onValueChanged` with the new value. The checkmark graphic, when set,
// is shown only while the toggle is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool value);
    // Changes the value (and the checkmark) without running the listeners.
    void SetIsOnWithoutNotify(bool value);
    // Flips it as a tap would; returns false when it is not interactable.
    bool Click();

    Graphic* Checkmark() const { return checkmark_.Get(); }
    void SetCheckmark(Graphic* graphic);

    void OnPointerClick(const PointerEventData& data) override;

private:
    void ShowCheckmark();

    bool isOn_ = false;
    Ref<Graphic> checkmark_;
};

} // namespace engine
