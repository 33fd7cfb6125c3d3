#pragma once

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

// Tweens of scene objects. Each tween's target is the tweened transform or component, so
// `KillAll(&thing)` stops them; setters hold a life-checked reference, so a tween whose object was
// destroyed runs on harmlessly and never touches freed memory.
namespace engine {

namespace tween_bindings_detail {
// Calls `fn(object)` while the object lives.
template <class T, class Fn> auto Guarded(T& object, Fn fn) {
    return [ref = Ref<T>(object), fn](auto value) {
        if (T* o = ref.Get()) {
            fn(*o, value);
        }
    };
}
template <class T, class Fn> auto Reading(T& object, Fn fn) {
    return [ref = Ref<T>(object), fn]() {
        T* o = ref.Get();
        return o != nullptr ? fn(*o) : decltype(fn(*o)){};
    };
}
} // namespace tween_bindings_detail

inline TweenManager& TweensOf(GameObject& go) {
    return go.GetWorld().Tweens();
}

// Positions.
inline Tween TweenMove(Transform& t, Vector3 end, float duration) {
    using namespace tween_bindings_detail;
    GameObject& go = t.GetGameObject();
    return TweensOf(go)
        .To<Vector3>(Reading(go, [](GameObject& g) { return g.GetTransform().Position(); }),
                     Guarded(go, [](GameObject& g, Vector3 v) { g.GetTransform().SetPosition(v); }), end,
                     duration)
        .SetTarget(&t);
}
inline Tween TweenLocalMove(Transform& t, Vector3 end, float duration) {
    using namespace tween_bindings_detail;
    GameObject& go = t.GetGameObject();
    return TweensOf(go)
        .To<Vector3>(Reading(go, [](GameObject& g) { return g.GetTransform().LocalPosition(); }),
                     Guarded(go, [](GameObject& g, Vector3 v) { g.GetTransform().SetLocalPosition(v); }), end,
                     duration)
        .SetTarget(&t);
}
inline Tween TweenAnchorPos(RectTransform& rt, Vector2 end, float duration) {
    using namespace tween_bindings_detail;
    return TweensOf(rt.GetGameObject())
        .To<Vector2>(Reading(rt, [](RectTransform& r) { return r.AnchoredPosition(); }),
                     Guarded(rt, [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }), end,
                     duration)
        .SetTarget(&rt);
}
inline Tween TweenJump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration) {
    using namespace tween_bindings_detail;
    GameObject& go = t.GetGameObject();
    return TweensOf(go)
        .Jump<Vector3>(Reading(go, [](GameObject& g) { return g.GetTransform().Position(); }),
                       Guarded(go, [](GameObject& g, Vector3 v) { g.GetTransform().SetPosition(v); }), end,
                       jumpPower, numJumps, duration)
        .SetTarget(&t);
}

// Scale and rotation.
inline Tween TweenScale(Transform& t, Vector3 end, float duration) {
    using namespace tween_bindings_detail;
    GameObject& go = t.GetGameObject();
    return TweensOf(go)
        .To<Vector3>(Reading(go, [](GameObject& g) { return g.GetTransform().LocalScale(); }),
                     Guarded(go, [](GameObject& g, Vector3 v) { g.GetTransform().SetLocalScale(v); }), end,
                     duration)
        .SetTarget(&t);
}
inline Tween TweenScale(Transform& t, float end, float duration) {
    return TweenScale(t, Vector3{end, end, end}, duration);
}
// About the screen normal, in degrees of the local rotation; FastBeyond360 turns by the whole amount.
inline Tween TweenLocalRotateZ(Transform& t, float endDegrees, float duration,
                               RotateMode mode = RotateMode::Fast) {
    using namespace tween_bindings_detail;
    GameObject& go = t.GetGameObject();
    return TweensOf(go)
        .ToAngle(Reading(go, [](GameObject& g) { return g.GetTransform().LocalEulerAngles().z; }),
                 Guarded(go,
                         [](GameObject& g, float z) {
                             const Vector3 e = g.GetTransform().LocalEulerAngles();
                             g.GetTransform().SetLocalEulerAngles({e.x, e.y, z});
                         }),
                 endDegrees, duration, mode)
        .SetTarget(&t);
}

// Colour and alpha.
inline Tween TweenColor(SpriteRenderer& s, Color end, float duration) {
    using namespace tween_bindings_detail;
    return TweensOf(s.GetGameObject())
        .To<Color>(Reading(s, [](SpriteRenderer& r) { return r.GetColor(); }),
                   Guarded(s, [](SpriteRenderer& r, Color c) { r.SetColor(c); }), end, duration)
        .SetTarget(&s);
}
inline Tween TweenFade(SpriteRenderer& s, float endAlpha, float duration) {
    using namespace tween_bindings_detail;
    return TweensOf(s.GetGameObject())
        .To<float>(Reading(s, [](SpriteRenderer& r) { return r.GetColor().a; }),
                   Guarded(s, [](SpriteRenderer& r, float a) { r.SetColor(r.GetColor().WithAlpha(a)); }),
                   endAlpha, duration)
        .SetTarget(&s);
}
inline Tween TweenColor(Graphic& g, Color end, float duration) {
    using namespace tween_bindings_detail;
    return TweensOf(g.GetGameObject())
        .To<Color>(Reading(g, [](Graphic& x) { return x.GetColor(); }),
                   Guarded(g, [](Graphic& x, Color c) { x.SetColor(c); }), end, duration)
        .SetTarget(&g);
}
inline Tween TweenFade(Graphic& g, float endAlpha, float duration) {
    using namespace tween_bindings_detail;
    return TweensOf(g.GetGameObject())
        .To<float>(Reading(g, [](Graphic& x) { return x.Alpha(); }),
                   Guarded(g, [](Graphic& x, float a) { x.SetAlpha(a); }), endAlpha, duration)
        .SetTarget(&g);
}
inline Tween TweenFade(CanvasGroup& cg, float endAlpha, float duration) {
    using namespace tween_bindings_detail;
    return TweensOf(cg.GetGameObject())
        .To<float>(Reading(cg, [](CanvasGroup& x) { return x.Alpha(); }),
                   Guarded(cg, [](CanvasGroup& x, float a) { x.SetAlpha(a); }), endAlpha, duration)
        .SetTarget(&cg);
}
inline Tween TweenFillAmount(Image& image, float end, float duration) {
    using namespace tween_bindings_detail;
    return TweensOf(image.GetGameObject())
        .To<float>(Reading(image, [](Image& x) { return x.FillAmount(); }),
                   Guarded(image, [](Image& x, float v) { x.SetFillAmount(v); }), end, duration)
        .SetTarget(&image);
}

// A material float of one renderer, such as a whitening "Intensity" or a "_Fade".
inline Tween TweenMaterialFloat(SpriteRenderer& s, std::string property, float end, float duration) {
    using namespace tween_bindings_detail;
    return TweensOf(s.GetGameObject())
        .To<float>(Reading(s, [property](SpriteRenderer& r) { return r.GetMaterialFloat(property); }),
                   Guarded(s, [property](SpriteRenderer& r, float v) { r.SetMaterialFloat(property, v); }),
                   end, duration)
        .SetTarget(&s);
}

} // namespace engine
