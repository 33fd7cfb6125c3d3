#pragma once

#include "enemies/effects/shaders/FadeInShaderEffect.h"

namespace vexium {

// The frozen enemy's ice material.
class FreezingShaderEffect : public FadeInShaderEffect {
public:
    EffectType AttachedEffectType() const override { return EffectType::Freeze; }
};

} // namespace vexium
