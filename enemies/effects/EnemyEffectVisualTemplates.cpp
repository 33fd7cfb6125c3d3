#include "enemies/effects/EnemyEffectVisualTemplates.h"

#include "enemies/effects/controls/BoneBreakerEffectControl.h"
#include "enemies/effects/controls/BrainDerailleurEffectControl.h"
#include "enemies/effects/controls/FlamingEffectControl.h"
#include "enemies/effects/controls/FreezeEffectControl.h"
#include "enemies/effects/controls/HeadshotEffectControl.h"
#include "enemies/effects/controls/ReloadTaserEffectControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>

namespace vexium {

namespace {

constexpr const char* kEffectsLayer = "Effects";

engine::SpriteRenderer& Picture(engine::GameObject& object, const EffectVisualSettings& settings) {
    engine::SpriteRenderer& picture = object.AddComponent<engine::SpriteRenderer>(settings.sprite);
    picture.SetSize({settings.size, settings.size});
    picture.SetSortingLayerName(kEffectsLayer);
    return picture;
}

template <class Control> Control& Placed(engine::GameObject& root, const EffectVisualSettings& settings) {
    Control& control = root.AddComponent<Control>();
    control.SetPlacement(settings.appendToLocalParent, settings.appliedOrderedEffect,
                         settings.appliedAnimatedEffect);
    return control;
}

// A picture and an animator that the control restarts.
template <class Control> PoolTemplateRef Animated(const char* name, EffectVisualSettings settings) {
    return std::make_shared<const PoolTemplate>(engine::Prefab(name, [settings](engine::GameObject& root) {
        Picture(root, settings);
        engine::Animator& animator = root.AddComponent<engine::Animator>();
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
                Placed<HeadshotEffectControl>(root, settings).SetParts(animator, settings.animDuration);
            }));
    case EffectType::Waiver:
    case EffectType::ToxicVenom:
    case EffectType::SupremacySlow:
    case EffectType::None:
        break;
    }
    return nullptr;
}

} // namespace vexium
