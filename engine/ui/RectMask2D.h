#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/UiRect.h"

#include <optional>

namespace engine {

class GameObject;

// Clips the elements below it to its rectangle: they are neither drawn nor hit outside it (the
// viewport of a scroll view, so items scrolled out of sight cannot be tapped).
class RectMask2D : public Component {
public:
    // Whether every enabled mask above the object (not on it) holds the screen point.
    static bool PassesMasks(const GameObject& object, Vector2 screenPoint);
    // The screen-space clip of the masks above the object; empty when none clips it.
    static std::optional<UiRect> ClipFor(const GameObject& object);
};

} // namespace engine
