#include "weapons/HeroRangePulse.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace vexium {

namespace {

// The grow phase starts this far in, so its first frame already shows some growth.
constexpr float kGrowHeadStart = 0.1f;
constexpr float kSmallestChange = 0.01f;

engine::Color Blend(engine::Color from, engine::Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

} // namespace

void HeroRangePulse::Start() {
    if (const engine::SpriteRenderer* const ring = spriteRenderer_.Get()) {
        originalColor_ = ring->GetColor();
    }
    initialScale_ = GetTransform().LocalScale();
}

void HeroRangePulse::SetRange(float newRadius) {
    if (useDenied_) {
        return;
    }
    initialScale_ = GetTransform().LocalScale();
    StopRoutine(pulseRoutine_);
    pulseRoutine_ = StartRoutine(Pulse(newRadius));
}

void HeroRangePulse::SetScale(float scale) {
    const engine::Vector3 scaled{scale, scale, scale};
    GetTransform().SetLocalScale(scaled);
    if (engine::SpriteRenderer* const ring = spriteRenderer_.Get();
        ring != nullptr && &ring->GetGameObject() != &GetGameObject()) {
        ring->GetTransform().SetLocalScale(scaled);
    }
}

void HeroRangePulse::SetGlowAlpha(float alpha) {
    if (engine::SpriteRenderer* const glow = glowRenderer_.Get()) {
        engine::Color colour = glow->GetColor();
        colour.a = alpha;
        glow->SetColor(colour);
    }
}

engine::Routine HeroRangePulse::Pulse(float targetScale) {
    const float startScale = initialScale_.x;
    if (std::fabs(targetScale - startScale) < kSmallestChange) {
        co_return;
    }
    const float duration = pulseDuration_ > 0.0f ? pulseDuration_ : 0.0f;
    float elapsed = kGrowHeadStart;
    while (elapsed < duration) {
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        SetScale(startScale + (targetScale - startScale) * t);
        if (engine::SpriteRenderer* const ring = spriteRenderer_.Get()) {
            ring->SetColor(Blend(pulseColor_, originalColor_, t));
        }
        SetGlowAlpha(t);
        co_await engine::NextFrame();
        elapsed += GetWorld().Time().DeltaTime();
    }
    SetScale(targetScale);
    if (engine::SpriteRenderer* const ring = spriteRenderer_.Get()) {
        ring->SetColor(originalColor_);
    }
    SetGlowAlpha(1.0f);
    elapsed = 0.0f;
    while (elapsed < duration) {
        SetGlowAlpha(1.0f - std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await engine::NextFrame();
        elapsed += GetWorld().Time().DeltaTime();
    }
    SetGlowAlpha(0.0f);
}

} // namespace vexium
