#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/UiRect.h"

#include <array>

namespace engine {

class Canvas;
class GameObject;

enum class RectAxis { Horizontal, Vertical };

// The rectangle of an interface element, laid out inside its parent's rectangle. The anchors are
// fractions of the parent's rectangle; the pivot is the fraction of this rectangle that sits at the
// anchored position, measured from the anchors' reference point. With both anchors equal the
// rectangle has the size `sizeDelta`; with them apart it stretches with the parent and
// `sizeDelta` is what it adds to the stretched size.
//
// The object's Transform carries the result: its local position is kept at the pivot's place in
// the parent, so the Transform hierarchy gives world positions. Under a screen-space canvas the
// world space is the screen in pixels (origin at the lower-left corner, y up). Moving the
// Transform directly is allowed: the anchored position follows it.
class RectTransform : public Component {
public:
    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // Corners relative to the anchors: lower-left from anchorMin, upper-right from anchorMax.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);
    // Anchors over the whole parent, no offsets: the rectangle covers its parent.
    void StretchToParent();
    // Keeps the anchors and the pivot's place and makes the rectangle `size` long on one axis.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    // The rectangle in this object's local space, relative to the pivot.
    UiRect Rect() const;
    // The parent's rectangle in the parent's local space; empty when the parent is no rectangle.
    UiRect ParentRect() const;
    RectTransform* ParentRectTransform() const;

    // Corners in world (screen) space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> WorldCorners();
    // The screen-space box around the corners, in pixels.
    UiRect ScreenRect();
    Vector2 ScreenToLocalPoint(Vector2 screenPoint);
    Vector2 LocalToScreenPoint(Vector2 localPoint);
    // Exact for rotated and scaled elements: the point is taken into local space and tested there.
    bool ContainsScreenPoint(Vector2 screenPoint);

    // The nearest canvas on this object or above it.
    Canvas* GetCanvas() const;

    // Brings the Transform of this element and of the elements below it in line with the layout.
    void RefreshLayout();
    // Brings the ancestors' Transforms and then this one in line with the layout, so world
    // positions read through the Transform hierarchy are current.
    void RefreshChain();

protected:
    // An element that comes, goes or moves in the hierarchy changes the layout and the drawing.
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    void OnTransformChildrenChanged() override;

private:
    void MarkUiChanged() const;
    // The point of the parent's rectangle the anchored position is measured from.
    Vector2 AnchorReference() const;
    Canvas* DrivingCanvas() const;
    void SyncSelf();
    template <class Fn> void ChangeLayout(Fn&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    // The local position last written to or read from the Transform; a different value means the
    // Transform was moved directly.
    Vector2 lastLocal_;
    bool synced_ = false;
};

// The object's RectTransform, added when it has none.
RectTransform& EnsureRectTransform(GameObject& object);

} // namespace engine
