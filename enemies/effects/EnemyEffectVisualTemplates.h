#pragma once

#include "core/pooling/PoolTemplate.h"
#include "enemies/EffectType.h"

#include <string>

namespace vexium {

// Where an effect object goes and how it looks; the data file gives one per effect type.
struct EffectVisualSettings {
    bool appendToLocalParent = true;
    bool appliedOrderedEffect = true;
    bool appliedAnimatedEffect = false;
    // World units across.
    float size = 0.34f;
    // The look's name in the looks table.
    std::string sprite;
    // Seconds of real time the headshot's burst plays.
    float animDuration = 0.5f;
};

// The templates of the status-effect objects:
//   <type>   the effect control with its placement, an animator, and the picture (under "Art"
//            for the freeze, whose ice pulses); the venom's has particles instead, on a child
//            named after its look
class EnemyEffectVisualTemplates {
public:
    EnemyEffectVisualTemplates() = delete;

    // Nothing for a type that has no effect object (Waiver, SupremacySlow, None).
    static PoolTemplateRef Make(EffectType effectType, const EffectVisualSettings& settings);
};

} // namespace vexium
