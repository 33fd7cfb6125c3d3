#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    EnsureRectTransform(GetGameObject());
}

RectTransform& Graphic::GetRectTransform() const {
    return EnsureRectTransform(GetGameObject());
}

Canvas* Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>(true);
}

bool Graphic::HitsScreenPoint(Vector2 screenPoint) const {
    return GetRectTransform().ContainsScreenPoint(screenPoint);
}

} // namespace engine
