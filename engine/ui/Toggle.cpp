#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (value == isOn_) {
        return;
    }
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowCheckmark();
}

bool Toggle::Click() {
    if (!IsInteractable()) {
        return false;
    }
    SetIsOn(!isOn_);
    return true;
}

void Toggle::SetCheckmark(Graphic* graphic) {
    checkmark_ = graphic;
    ShowCheckmark();
}

void Toggle::ShowCheckmark() {
    if (Graphic* mark = checkmark_.Get()) {
        mark->SetEnabled(isOn_);
    }
}

void Toggle::OnPointerClick(const PointerEventData& /*data*/) {
    Click();
}

} // namespace engine
