#pragma once

#include "enemies/effects/shaders/FadeInShaderEffect.h"

namespace vexium {

// The burning enemy's fire material.
class FireShaderEffect : public FadeInShaderEffect {
public:
    EffectType AttachedEffectType() const override { return EffectType::Flaming; }
};

} // namespace vexium
