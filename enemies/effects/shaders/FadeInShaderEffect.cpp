/*
 * Fades the look in with one material tween per sprite part, keeping the tweens so that
 * deactivation or a new activation can kill them.
 */
#include "enemies/effects/shaders/FadeInShaderEffect.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenBindings.h"

#include <string>

namespace vexium {

void FadeInShaderEffect::ActivateEffect() {
    VisualShaderEffect::ActivateEffect();
    StopFade();
    ForEachPart([this](engine::SpriteRenderer& sprite) {
        // Set before the tween is made, so a repeated fade starts from FadeFrom and not from where
        // the last one stopped.
        sprite.SetMaterialFloat(Fade, FadeFrom);
        fadeTweens_.push_back(engine::TweenMaterialFloat(sprite, std::string(Fade), FadeTo, FadeSeconds));
    });
}

void FadeInShaderEffect::DeactivateEffect() {
    StopFade();
}

void FadeInShaderEffect::StopFade() {
    for (const engine::Tween& tween : fadeTweens_) {
        if (tween.IsActive()) {
            tween.Kill();
        }
    }
    fadeTweens_.clear();
}

} // namespace vexium
