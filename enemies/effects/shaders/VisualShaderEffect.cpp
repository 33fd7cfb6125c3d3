/*
 * Puts the look's material on the enemy's sprite parts, leaving alone a part whose material
 * already has that name.
 */
#include "enemies/effects/shaders/VisualShaderEffect.h"

#include "engine/render/SpriteRenderer.h"

namespace vexium {

void VisualShaderEffect::ActivateEffect() {
    ForEachPart([this](engine::SpriteRenderer& sprite) {
        if (sprite.MaterialName() != materialToUse_) {
            sprite.SetMaterial(materialToUse_);
        }
    });
}

} // namespace vexium
