#include "engine/ui/Graphic.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

void Graphic::Awake() {
    EnsureRectTransform(GetGameObject());
}

// Showing or hiding a graphic changes what the interface draws.
void Graphic::OnEnable() {
    GetWorld().System<UiEventSystem>().MarkChanged();
}

void Graphic::OnDisable() {
    GetWorld().System<UiEventSystem>().MarkChanged();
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
