#pragma once

#include "enemies/EnemyKindParts.h"

namespace vexium {

// The parts of the bosses whose attacks are their own (Mass, Jelly, Dicker, Billy), hung on the
// common enemy template when the kind's file tunes them:
//   Billy   BillyBossController on the root, WarningSign over the picture (hidden)
class BossKindTemplateParts {
public:
    // World units: the warning sign floats over the picture.
    static constexpr float WarningSignGap = 0.35f;
    static constexpr float WarningSignSize = 0.8f;

    BossKindTemplateParts() = delete;

    static void Add(const EnemyTemplate& enemyTemplate, const EnemyKindParts::CommonParts& parts);
};

} // namespace vexium
