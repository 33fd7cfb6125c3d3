#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {

// The state of the pointer as the interface handlers see it. Positions are screen pixels with the
// origin at the lower-left corner.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    // Movement since the previous pointer event.
    Vector2 delta;
    Vector2 pressPosition;
    // The topmost object under the pointer at this event.
    Ref<GameObject> hitObject;
    // The object that took the press (the down handler, else the click handler); cleared when a
    // drag by another object takes the pointer over.
    Ref<GameObject> pointerPress;
    // The object that will be clicked if the pointer is released over it.
    Ref<GameObject> pointerClick;
    // The object that receives drag events.
    Ref<GameObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
};

} // namespace engine
