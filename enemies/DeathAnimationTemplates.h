#pragma once

#include "enemies/EnemyDeathSpawnSystem.h"

namespace vexium {

// The death poofs of the colours that show one (every colour but None), each drawn as the look
// "DeathAnimation_<colour>".
class DeathAnimationTemplates {
public:
    DeathAnimationTemplates() = delete;

    static EnemyDeathSpawnSystem::Templates Make();
};

} // namespace vexium
