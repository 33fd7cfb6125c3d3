#include "engine/ui/ScrollRect.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpace.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kFitTolerance = 1e-3f;

float Axis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
Vector2 OnAxis(int axis, float value) {
    return axis == 0 ? Vector2{value, 0.0f} : Vector2{0.0f, value};
}
} // namespace

void ScrollRect::Awake() {
    EnsureRectTransform(GetGameObject());
}

RectTransform& ScrollRect::Viewport() const {
    if (RectTransform* viewport = viewport_.Get()) {
        return *viewport;
    }
    return EnsureRectTransform(GetGameObject());
}

Vector2 ScrollRect::ContentSize() const {
    const RectTransform* content = content_.Get();
    return content != nullptr ? content->Rect().Size() : Vector2::Zero();
}

Vector2 ScrollRect::ViewportSize() const {
    return Viewport().Rect().Size();
}

float ScrollRect::AxisPosition(int axis) const {
    RectTransform* content = content_.Get();
    if (content == nullptr) {
        return 0.0f;
    }
    RectTransform& viewport = Viewport();
    const UiRect view = viewport.Rect();
    const UiRect bounds = BoundsIn(*content, viewport);
    const float hidden = Axis(bounds.Size(), axis) - Axis(view.Size(), axis);
    const float offset = Axis(view.Min(), axis) - Axis(bounds.Min(), axis);
    if (hidden <= kFitTolerance) {
        return offset > kFitTolerance ? 1.0f : 0.0f;
    }
    return offset / hidden;
}

bool ScrollRect::SetAxisPosition(int axis, float value) {
    RectTransform* content = content_.Get();
    if (content == nullptr) {
        return false;
    }
    RectTransform& viewport = Viewport();
    const UiRect view = viewport.Rect();
    const UiRect bounds = BoundsIn(*content, viewport);
    const float hidden = Axis(bounds.Size(), axis) - Axis(view.Size(), axis);
    const float wantedMin = Axis(view.Min(), axis) - std::clamp(value, 0.0f, 1.0f) * hidden;
    const float shift = wantedMin - Axis(bounds.Min(), axis);
    if (std::abs(shift) <= kFitTolerance) {
        return false;
    }
    content->SetAnchoredPosition(content->AnchoredPosition() +
                                 ToAnchoredDelta(viewport, *content, OnAxis(axis, shift)));
    return true;
}

Vector2 ScrollRect::NormalizedPosition() const {
    return {AxisPosition(0), AxisPosition(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    const bool movedX = SetAxisPosition(0, position.x);
    const bool movedY = SetAxisPosition(1, position.y);
    if (movedX || movedY) {
        onValueChanged.Invoke(NormalizedPosition());
    }
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    if (SetAxisPosition(0, value)) {
        onValueChanged.Invoke(NormalizedPosition());
    }
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    if (SetAxisPosition(1, value)) {
        onValueChanged.Invoke(NormalizedPosition());
    }
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    RectTransform* content = content_.Get();
    if (content == nullptr) {
        return;
    }
    dragging_ = true;
    // Measured from the press, so the content stays under the finger from where it touched.
    pointerStart_ = ScreenToAnchorSpace(*content, data.pressPosition);
    contentStart_ = content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    RectTransform* content = content_.Get();
    if (!dragging_ || content == nullptr) {
        return;
    }
    Vector2 delta = ScreenToAnchorSpace(*content, data.position) - pointerStart_;
    if (!horizontal_) {
        delta.x = 0.0f;
    }
    if (!vertical_) {
        delta.y = 0.0f;
    }
    const Vector2 before = content->AnchoredPosition();
    content->SetAnchoredPosition(contentStart_ + delta);
    ClampContent(contentStart_);
    if (content->AnchoredPosition() != before) {
        onValueChanged.Invoke(NormalizedPosition());
    }
}

void ScrollRect::ClampContent(Vector2 dragStart) {
    RectTransform& content = *content_.Get();
    RectTransform& viewport = Viewport();
    const UiRect view = viewport.Rect();
    const UiRect bounds = BoundsIn(content, viewport);
    Vector2 fix;
    Vector2 position = content.AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = Axis(bounds.Size(), axis) - Axis(view.Size(), axis);
        if (hidden <= kFitTolerance) {
            // Content that fits does not move on that axis.
            (axis == 0 ? position.x : position.y) = Axis(dragStart, axis);
            continue;
        }
        const float lowGap = Axis(bounds.Min(), axis) - Axis(view.Min(), axis);
        const float highGap = Axis(view.Max(), axis) - Axis(bounds.Max(), axis);
        if (lowGap > 0.0f) {
            fix += OnAxis(axis, -lowGap);
        } else if (highGap > 0.0f) {
            fix += OnAxis(axis, highGap);
        }
    }
    content.SetAnchoredPosition(position + ToAnchoredDelta(viewport, content, fix));
}

void ScrollRect::OnEndDrag(const PointerEventData& /*data*/) {
    dragging_ = false;
}

} // namespace engine
