#include "engine/ui/Canvas.h"

#include "engine/ui/UiEventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::Awake() {
    EnsureRectTransform(GetGameObject());
    GetWorld().System<UiEventSystem>().RegisterCanvas(*this);
}

void Canvas::OnEnable() {
    MarkUiChanged();
}

void Canvas::OnDisable() {
    MarkUiChanged();
}

void Canvas::MarkUiChanged() const {
    GetWorld().System<UiEventSystem>().MarkChanged();
}

void Canvas::SetSortingOrder(int order) {
    if (order != sortingOrder_) {
        sortingOrder_ = order;
        MarkUiChanged();
    }
}

void Canvas::SetOverrideSorting(bool value) {
    if (value != overrideSorting_) {
        overrideSorting_ = value;
        MarkUiChanged();
    }
}

RectTransform& Canvas::GetRectTransform() const {
    return EnsureRectTransform(GetGameObject());
}

Canvas* Canvas::ParentCanvas() const {
    const Transform* parent = GetTransform().Parent();
    return parent != nullptr ? parent->GetGameObject().GetComponentInParent<Canvas>(true) : nullptr;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* canvas = this;
    while (const Canvas* parent = canvas->ParentCanvas()) {
        canvas = parent;
    }
    return *canvas;
}

int Canvas::EffectiveSortingOrder() const {
    const Canvas* canvas = this;
    while (!canvas->HasOwnLayer()) {
        canvas = canvas->ParentCanvas();
    }
    return canvas->sortingOrder_;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    if (const CanvasScaler* scaler = root.GetComponent<CanvasScaler>();
        scaler != nullptr && scaler->Enabled()) {
        return scaler->ComputeScaleFactor(root.GetWorld().GetScreen());
    }
    return root.scaleFactor_;
}

Vector2 Canvas::CanvasSize() const {
    const Screen& screen = GetWorld().GetScreen();
    const float scale = ScaleFactor();
    return {static_cast<float>(screen.width) / scale, static_cast<float>(screen.height) / scale};
}

} // namespace engine
