/*
 * Collects sprite renderers once, then runs one routine per projectile hit that drives their
 * material intensity up and back to zero.
 */
#include "hud/BlinkOnHit.h"

#include "core/physics/ColliderTags.h"
#include "engine/physics/Collider2D.h"

#include <algorithm>

namespace vexium {

void BlinkOnHit::CollectRenderersUnder(engine::GameObject& root) {
    spriteRenderers_.clear();
    for (engine::SpriteRenderer* const renderer :
         root.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        spriteRenderers_.emplace_back(renderer);
    }
    collected_ = true;
}

void BlinkOnHit::Awake() {
    // Sprites already collected by the template set-up are kept, even if that list came out empty.
    if (!collected_) {
        CollectRenderersUnder(GetGameObject());
    }
}

void BlinkOnHit::OnEnable() {
    // Clears any intensity left from a flash that was cut short.
    SetIntensity(0.0f);
}

void BlinkOnHit::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag(ColliderTags::Projectile)) {
        return;
    }
    StopRoutine(blinkRoutine_);
    blinkRoutine_ = {};
    // The handle was emptied above, so a hit on an inactive component leaves IsBlinking false.
    if (IsActiveAndEnabled()) {
        blinkRoutine_ = StartRoutine(Blink());
    }
}

engine::Routine BlinkOnHit::Blink() {
    float value = step_;
    float step = step_;
    while (true) {
        SetIntensity(value);
        if (value <= 0.0f) {
            co_return;
        }
        if (value >= targetIntensity_) {
            step = -step_;
        }
        // The clamp lands exactly on the top and on 0, the two values the tests above wait for.
        // With step 0.15 and top 0.85 the frames show 0.15, 0.30, 0.45, 0.60, 0.75, 0.85, 0.70 and
        // so on to 0.10, then 0.
        value = std::clamp(value + step, 0.0f, targetIntensity_);
        co_await engine::NextFrame();
    }
}

void BlinkOnHit::SetIntensity(float value) {
    for (const engine::Ref<engine::SpriteRenderer>& part : spriteRenderers_) {
        if (engine::SpriteRenderer* const renderer = part.Get()) {
            renderer->SetMaterialFloat(IntensityProperty, value);
        }
    }
}

} // namespace vexium
