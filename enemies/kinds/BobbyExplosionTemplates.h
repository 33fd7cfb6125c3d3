#pragma once

#include "enemies/kinds/BobbyKindSettings.h"

namespace vexium {

// The pooled blast and hump of a Bobby kind, drawn to the size of its explosions.
class BobbyExplosionTemplates {
public:
    BobbyExplosionTemplates() = delete;

    // Gives the settings their own two templates, made from what they say.
    static void Attach(BobbyKindSettings& settings);
};

} // namespace vexium
