#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A button: a click on it, while it is interactable, runs the `onClick` listeners in order.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    // Clicks it as a tap would; returns false (and runs nothing) when it is not interactable.
    bool Click();

    void OnPointerClick(const PointerEventData& data) override;
};

} // namespace engine
