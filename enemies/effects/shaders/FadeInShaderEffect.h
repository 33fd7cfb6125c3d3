#pragma once

#include "enemies/effects/shaders/VisualShaderEffect.h"
#include "engine/tween/Tween.h"

#include <string_view>
#include <vector>

namespace vexium {

// A material look that comes in by animating its "_Fade" from 2 to 1 over half a second; the fire
// and the ice looks are both made so.
class FadeInShaderEffect : public VisualShaderEffect {
public:
    static constexpr std::string_view Fade = "_Fade";
    static constexpr float FadeFrom = 2.0f;
    static constexpr float FadeTo = 1.0f;
    static constexpr float FadeSeconds = 0.5f;

    void ActivateEffect() override;
    void DeactivateEffect() override;

private:
    void StopFade();

    std::vector<engine::Tween> fadeTweens_;
};

} // namespace vexium
