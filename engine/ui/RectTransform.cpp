#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiEventSystem.h"

#include <vector>

namespace engine {

namespace {
Vector2 Multiply(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
} // namespace

RectTransform& EnsureRectTransform(GameObject& object) {
    if (RectTransform* existing = object.GetComponent<RectTransform>()) {
        return *existing;
    }
    return object.AddComponent<RectTransform>();
}

template <class Fn> void RectTransform::ChangeLayout(Fn&& change) {
    // Direct moves of this element or of those below it are taken in against the old layout
    // first, so the anchored positions they meant survive the change.
    RefreshLayout();
    change();
    RefreshLayout();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    ChangeLayout([&] { anchorMin_ = v; });
}

void RectTransform::SetAnchorMax(Vector2 v) {
    ChangeLayout([&] { anchorMax_ = v; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    ChangeLayout([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vector2 v) {
    ChangeLayout([&] { pivot_ = v; });
}

void RectTransform::SetSizeDelta(Vector2 v) {
    ChangeLayout([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::AnchoredPosition() const {
    const Vector2 local = GetTransform().LocalPosition();
    if (!synced_ || local != lastLocal_) {
        return local - AnchorReference();
    }
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    // Only this element moves: the rectangles below it keep their place inside it.
    SyncSelf();
    anchoredPosition_ = v;
    SyncSelf();
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Multiply(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Multiply(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 change = v - OffsetMin();
    const Vector2 position = AnchoredPosition();
    ChangeLayout([&] {
        sizeDelta_ -= change;
        anchoredPosition_ = position + Multiply(change, Vector2::One() - pivot_);
    });
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 change = v - OffsetMax();
    const Vector2 position = AnchoredPosition();
    ChangeLayout([&] {
        sizeDelta_ += change;
        anchoredPosition_ = position + Multiply(change, pivot_);
    });
}

void RectTransform::StretchToParent() {
    ChangeLayout([&] {
        anchorMin_ = Vector2::Zero();
        anchorMax_ = Vector2::One();
        sizeDelta_ = Vector2::Zero();
        anchoredPosition_ = Vector2::Zero();
    });
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const UiRect parent = ParentRect();
    ChangeLayout([&] {
        if (axis == RectAxis::Horizontal) {
            sizeDelta_.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
        } else {
            sizeDelta_.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
        }
    });
}

void RectTransform::MarkUiChanged() const {
    GetWorld().System<UiEventSystem>().MarkChanged();
}
void RectTransform::OnEnable() {
    MarkUiChanged();
}
void RectTransform::OnDisable() {
    MarkUiChanged();
}
void RectTransform::OnTransformParentChanged() {
    MarkUiChanged();
}
void RectTransform::OnTransformChildrenChanged() {
    MarkUiChanged();
}

RectTransform* RectTransform::ParentRectTransform() const {
    const Transform* parent = GetTransform().Parent();
    return parent != nullptr ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

UiRect RectTransform::ParentRect() const {
    const RectTransform* parent = ParentRectTransform();
    return parent != nullptr ? parent->Rect() : UiRect{};
}

Canvas* RectTransform::GetCanvas() const {
    return GetComponentInParent<Canvas>(true);
}

Canvas* RectTransform::DrivingCanvas() const {
    Canvas* canvas = GetComponent<Canvas>();
    return canvas != nullptr && canvas->IsRootCanvas() ? canvas : nullptr;
}

UiRect RectTransform::Rect() const {
    Vector2 size;
    if (const Canvas* canvas = DrivingCanvas()) {
        size = canvas->CanvasSize();
    } else {
        const UiRect parent = ParentRect();
        size = Multiply(parent.Size(), anchorMax_ - anchorMin_) + sizeDelta_;
    }
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const UiRect parent = ParentRect();
    const Vector2 anchor = anchorMin_ + Multiply(anchorMax_ - anchorMin_, pivot_);
    return parent.Min() + Multiply(parent.Size(), anchor);
}

void RectTransform::SyncSelf() {
    Transform& transform = GetTransform();
    if (const Canvas* canvas = DrivingCanvas()) {
        // A root canvas covers the screen: its pivot sits at the same fraction of the screen, and
        // its scale turns canvas units into pixels.
        const Screen& screen = GetWorld().GetScreen();
        const float scale = canvas->ScaleFactor();
        const Vector3 place{static_cast<float>(screen.width) * pivot_.x,
                            static_cast<float>(screen.height) * pivot_.y, transform.Position().z};
        if (transform.Position() != place) {
            transform.SetPosition(place);
        }
        const Vector3 scale3{scale, scale, 1.0f};
        if (transform.LocalScale() != scale3) {
            transform.SetLocalScale(scale3);
        }
        lastLocal_ = transform.LocalPosition();
        anchoredPosition_ = Vector2::Zero();
        synced_ = true;
        return;
    }
    const Vector3 local = transform.LocalPosition();
    const Vector2 reference = AnchorReference();
    if (!synced_ || local.XY() != lastLocal_) {
        anchoredPosition_ = local.XY() - reference;
        lastLocal_ = local.XY();
        synced_ = true;
        return;
    }
    const Vector2 target = reference + anchoredPosition_;
    if (target != lastLocal_) {
        transform.SetLocalPosition({target.x, target.y, local.z});
        lastLocal_ = target;
    }
}

void RectTransform::RefreshLayout() {
    SyncSelf();
    for (const Transform* child : GetTransform().Children()) {
        if (RectTransform* rect = child->GetGameObject().GetComponent<RectTransform>()) {
            rect->RefreshLayout();
        }
    }
}

void RectTransform::RefreshChain() {
    std::vector<RectTransform*> chain;
    for (const Transform* t = &GetTransform(); t != nullptr; t = t->Parent()) {
        if (RectTransform* rect = t->GetGameObject().GetComponent<RectTransform>()) {
            chain.push_back(rect);
        }
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->SyncSelf();
    }
}

std::array<Vector3, 4> RectTransform::WorldCorners() {
    RefreshChain();
    const UiRect r = Rect();
    const Transform& t = GetTransform();
    return {t.TransformPoint({r.x, r.y, 0.0f}), t.TransformPoint({r.x, r.y + r.height, 0.0f}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0.0f}),
            t.TransformPoint({r.x + r.width, r.y, 0.0f})};
}

UiRect RectTransform::ScreenRect() {
    const auto corners = WorldCorners();
    Vector2 lo = corners[0];
    Vector2 hi = corners[0];
    for (const Vector3& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return UiRect::MinMax(lo, hi);
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 screenPoint) {
    RefreshChain();
    return GetTransform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0.0f});
}

Vector2 RectTransform::LocalToScreenPoint(Vector2 localPoint) {
    RefreshChain();
    return GetTransform().TransformPoint({localPoint.x, localPoint.y, 0.0f});
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) {
    return Rect().Contains(ScreenToLocalPoint(screenPoint));
}

} // namespace engine
