#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
template <class Fn> void ForEachMaskAbove(const GameObject& object, Fn&& fn) {
    for (const Transform* t = object.GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        GameObject& go = t->GetGameObject();
        const RectMask2D* mask = go.GetComponent<RectMask2D>();
        RectTransform* rect = go.GetComponent<RectTransform>();
        if (mask != nullptr && mask->IsActiveAndEnabled() && rect != nullptr) {
            if (!fn(*rect)) {
                return;
            }
        }
    }
}
} // namespace

bool RectMask2D::PassesMasks(const GameObject& object, Vector2 screenPoint) {
    bool inside = true;
    ForEachMaskAbove(object, [&](RectTransform& rect) {
        inside = rect.ContainsScreenPoint(screenPoint);
        return inside;
    });
    return inside;
}

std::optional<UiRect> RectMask2D::ClipFor(const GameObject& object) {
    std::optional<UiRect> clip;
    ForEachMaskAbove(object, [&](RectTransform& rect) {
        const UiRect r = rect.ScreenRect();
        clip = clip ? clip->Intersect(r) : r;
        return true;
    });
    return clip;
}

} // namespace engine
