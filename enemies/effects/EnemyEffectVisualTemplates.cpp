/*
 * Builds the pool template for each effect type that shows an object. Make picks the recipe by
 * type and wraps it in a Prefab whose builder fills a root object: first what is seen (picture,
 * animator or particles), then the control, which gets its placement flags from Placed and is
 * handed the parts it works with. Four types share the Animated recipe and differ only in control
 * and name; freeze, headshot and venom have their own.
 */
#include "enemies/effects/EnemyEffectVisualTemplates.h"

#include "enemies/effects/controls/BoneBreakerEffectControl.h"
#include "enemies/effects/controls/BrainDerailleurEffectControl.h"
#include "enemies/effects/controls/FlamingEffectControl.h"
#include "enemies/effects/controls/FreezeEffectControl.h"
#include "enemies/effects/controls/HeadshotEffectControl.h"
#include "enemies/effects/controls/ReloadTaserEffectControl.h"
#include "enemies/effects/controls/ToxicVenomEffectAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>

namespace vexium {

namespace {

constexpr const char* kEffectsLayer = "Effects";
// A steady froth, each bubble short-lived enough to stay round its enemy.
constexpr float kVenomBubblesPerSecond = 12.0f;
// At 12 a second and 0.8 s each, about 10 bubbles (12 x 0.8 = 9.6) are alive at once.
constexpr float kVenomBubbleSeconds = 0.8f;

// One number serves as width and height, so the picture is given a square: a size of 0.34 makes it
// 0.34 by 0.34 world units.
engine::SpriteRenderer& Picture(engine::GameObject& object, const EffectVisualSettings& settings) {
    engine::SpriteRenderer& picture = object.AddComponent<engine::SpriteRenderer>(settings.sprite);
    picture.SetSize({settings.size, settings.size});
    picture.SetSortingLayerName(kEffectsLayer);
    return picture;
}

// Control must offer SetPlacement with these three flags; the typed reference goes back so that
// the caller can chain that control's own setter.
template <class Control> Control& Placed(engine::GameObject& root, const EffectVisualSettings& settings) {
    Control& control = root.AddComponent<Control>();
    control.SetPlacement(settings.appendToLocalParent, settings.appliedOrderedEffect,
                         settings.appliedAnimatedEffect);
    return control;
}

// A picture and an animator that the control restarts.
template <class Control> PoolTemplateRef Animated(const char* name, EffectVisualSettings settings) {
    // The settings are captured by value so that the builder can run after Make has returned, when
    // the caller's object may be gone: the one in FromJson lasts for a single loop step.
    return std::make_shared<const PoolTemplate>(engine::Prefab(name, [settings](engine::GameObject& root) {
        Picture(root, settings);
        engine::Animator& animator = root.AddComponent<engine::Animator>();
        // The animator is added first because the control is handed a reference to it.
        Placed<Control>(root, settings).SetAnimator(animator);
    }));
}

} // namespace

PoolTemplateRef EnemyEffectVisualTemplates::Make(EffectType effectType,
                                                 const EffectVisualSettings& settings) {
    switch (effectType) {
    case EffectType::BoneBreakerSlow:
        return Animated<BoneBreakerEffectControl>("BoneBreakerEffect", settings);
    case EffectType::Flaming:
        return Animated<FlamingEffectControl>("FlamingEffect", settings);
    case EffectType::BrainDerailleur:
        return Animated<BrainDerailleurEffectControl>("BrainDerailleurEffect", settings);
    case EffectType::ReloadTaserStun:
        return Animated<ReloadTaserEffectControl>("ReloadTaserEffect", settings);
    case EffectType::Freeze:
        return std::make_shared<const PoolTemplate>(
            engine::Prefab("FreezeEffect", [settings](engine::GameObject& root) {
                // The picture goes on a child, so the control gets an object apart from the root
                // that carries its placement.
                engine::GameObject& art = root.GetWorld().CreateGameObject("Art", &root.GetTransform());
                Picture(art, settings);
                Placed<FreezeEffectControl>(root, settings).SetIceRoundsArt(art);
            }));
    case EffectType::Headshot:
        return std::make_shared<const PoolTemplate>(
            engine::Prefab("HeadshotEffect", [settings](engine::GameObject& root) {
                Picture(root, settings);
                engine::Animator& animator = root.AddComponent<engine::Animator>();
                // Its burst plays in real time, like its wait.
                animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
                // animDuration reaches only this control; the other recipes ignore the field.
                Placed<HeadshotEffectControl>(root, settings).SetParts(animator, settings.animDuration);
            }));
    case EffectType::ToxicVenom:
        return std::make_shared<const PoolTemplate>(
            engine::Prefab("ToxicVenomEffect", [settings](engine::GameObject& root) {
                // The particles take the look of the sprite's name: its colour and how far they fly.
                engine::GameObject& bubbles =
                    root.GetWorld().CreateGameObject(settings.sprite, &root.GetTransform());
                engine::ParticleSystem& particle = bubbles.AddComponent<engine::ParticleSystem>();
                particle.SetLoop(true);
                particle.SetEmissionRate(kVenomBubblesPerSecond);
                particle.SetStartLifetime(kVenomBubbleSeconds);
                particle.SetSortingLayerName(kEffectsLayer);
                Placed<ToxicVenomEffectAnimation>(root, settings).SetAnimationParticle(particle);
            }));
    // These show no object and fall through to the null result. With no default label, a compiler
    // can warn when a new type is left out of the switch.
    case EffectType::Waiver:
    case EffectType::SupremacySlow:
    case EffectType::None:
        break;
    }
    return nullptr;
}

} // namespace vexium
