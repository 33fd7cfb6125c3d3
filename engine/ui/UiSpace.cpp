#include "engine/ui/UiSpace.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {
Vector2 WorldToAnchorSpace(const RectTransform& element, Vector3 world) {
    const Transform* parent = element.GetTransform().Parent();
    return parent != nullptr ? parent->InverseTransformPoint(world) : world;
}
} // namespace

Vector2 ScreenToAnchorSpace(RectTransform& element, Vector2 screenPoint) {
    element.RefreshChain();
    return WorldToAnchorSpace(element, {screenPoint.x, screenPoint.y, 0.0f});
}

UiRect BoundsIn(RectTransform& element, RectTransform& space) {
    space.RefreshChain();
    const auto corners = element.WorldCorners();
    const Transform& t = space.GetTransform();
    Vector2 lo = t.InverseTransformPoint(corners[0]);
    Vector2 hi = lo;
    for (const Vector3& corner : corners) {
        const Vector2 p = t.InverseTransformPoint(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return UiRect::MinMax(lo, hi);
}

Vector2 ToAnchoredDelta(RectTransform& space, RectTransform& element, Vector2 delta) {
    space.RefreshChain();
    element.RefreshChain();
    const Transform& t = space.GetTransform();
    const Vector2 from = WorldToAnchorSpace(element, t.TransformPoint(Vector3::Zero()));
    const Vector2 to = WorldToAnchorSpace(element, t.TransformPoint({delta.x, delta.y, 0.0f}));
    return to - from;
}

} // namespace engine
