#pragma once

#include "engine/math/Vector.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;

// Conversions between the spaces of interface elements, for views that move their content.

// The screen point in the space the element's anchored position is measured in (its parent's).
Vector2 ScreenToAnchorSpace(RectTransform& element, Vector2 screenPoint);
// The box around `element`'s rectangle in the local space of `space`.
UiRect BoundsIn(RectTransform& element, RectTransform& space);
// A displacement given in the local space of `space`, as a change of `element`'s anchored position.
Vector2 ToAnchoredDelta(RectTransform& space, RectTransform& element, Vector2 delta);

} // namespace engine
