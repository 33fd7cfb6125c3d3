#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A scroll view: a content rectangle moved inside a viewport rectangle. The normalised position
// says, per axis, how far the content has been scrolled: 0 shows its left (bottom) edge at the
// viewport's left (bottom) edge, 1 its right (top) edge at the viewport's right (top) edge; the
// content moves by the normalised change times the part of it that does not fit. Dragging moves
// the content along the enabled axes and stops at its edges; there is no inertia.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // Runs with the new normalised position whenever the content moves by scrolling.
    UiEvent<Vector2> onValueChanged;

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // The viewport set, else the scroll view's own rectangle.
    RectTransform& Viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }

    // Reads 0 without content. When the content fits on an axis, that axis reads 1 if the
    // content's lower edge is below the viewport's and 0 otherwise.
    Vector2 NormalizedPosition() const;
    // Values are kept in [0, 1]; both axes move, whichever are enabled for dragging.
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);

    // Sizes of the content's and the viewport's rectangles in their own units (no scale).
    Vector2 ContentSize() const;
    Vector2 ViewportSize() const;
    bool IsDragging() const { return dragging_; }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

protected:
    void Awake() override;

private:
    float AxisPosition(int axis) const;
    // Moves the content along one axis; returns whether it moved.
    bool SetAxisPosition(int axis, float value);
    void ClampContent(Vector2 dragStart);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
};

} // namespace engine
