#include "core/ui/ScrollViewFocusFunctions.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <algorithm>

namespace vexium {

namespace {

float FocusOnAxis(float focus, float scale, float content, float viewport) {
    return std::clamp((focus * scale - viewport * 0.5f) / (content * scale - viewport), 0.0f, 1.0f);
}

} // namespace

engine::Vector2 ScrollViewFocusFunctions::CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                                         engine::Vector2 focusPoint) {
    engine::Vector2 position = scrollView.NormalizedPosition();
    const engine::RectTransform* const content = scrollView.Content();
    if (content == nullptr) {
        return position;
    }
    const engine::Vector2 contentSize = content->Rect().Size();
    const engine::Vector2 viewportSize = content->ParentRect().Size();
    const engine::Vector3 scale = content->GetTransform().LocalScale();
    if (scrollView.Horizontal() && viewportSize.x < contentSize.x * scale.x) {
        position.x = FocusOnAxis(focusPoint.x, scale.x, contentSize.x, viewportSize.x);
    }
    if (scrollView.Vertical() && viewportSize.y < contentSize.y * scale.y) {
        position.y = FocusOnAxis(focusPoint.y, scale.y, contentSize.y, viewportSize.y);
    }
    return position;
}

engine::Vector2 ScrollViewFocusFunctions::CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                                         engine::RectTransform& item) {
    engine::RectTransform* const content = scrollView.Content();
    if (content == nullptr) {
        return scrollView.NormalizedPosition();
    }
    item.RefreshChain();
    const engine::Vector3 world = item.GetTransform().TransformPoint(engine::Vector3(item.Rect().Center()));
    const engine::Vector3 local = content->GetTransform().InverseTransformPoint(world);
    const engine::Vector2 size = content->Rect().Size();
    const engine::Vector2 pivot = content->Pivot();
    return CalculateFocusedScrollPosition(scrollView,
                                          {local.x + size.x * pivot.x, local.y + size.y * pivot.y});
}

engine::Routine ScrollViewFocusFunctions::FocusAtPointRoutine(engine::ScrollRect& scrollView,
                                                              engine::Vector2 focusPoint, float speed) {
    const engine::Vector2 target = CalculateFocusedScrollPosition(scrollView, focusPoint);
    co_await LerpToScrollPositionRoutine(scrollView, target, speed);
}

engine::Routine ScrollViewFocusFunctions::FocusOnItemRoutine(engine::ScrollRect& scrollView,
                                                             engine::RectTransform& item, float speed) {
    const engine::Vector2 target = CalculateFocusedScrollPosition(scrollView, item);
    co_await LerpToScrollPositionRoutine(scrollView, target, speed);
}

engine::Routine ScrollViewFocusFunctions::LerpToScrollPositionRoutine(engine::ScrollRect& scrollView,
                                                                      engine::Vector2 targetNormalizedPos,
                                                                      float speed) {
    const engine::Ref<engine::ScrollRect> view(scrollView);
    const engine::Vector2 start = scrollView.NormalizedPosition();
    float t = 0.0f;
    scrollView.SetNormalizedPosition(start);
    co_await engine::NextFrame();
    while (engine::ScrollRect* const live = view.Get()) {
        t += speed * static_cast<float>(live->GetWorld().Time().UnscaledDeltaTime());
        if (t >= 1.0f) {
            live->SetNormalizedPosition(targetNormalizedPos);
            co_return;
        }
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);
        live->SetNormalizedPosition(start + (targetNormalizedPos - start) * eased);
        co_await engine::NextFrame();
    }
}

} // namespace vexium
