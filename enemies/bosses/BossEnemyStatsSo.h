#pragma once

#include "enemies/EnemyStatsSO.h"
#include "enemies/bosses/BossType.h"
#include "enemies/bosses/UniqueAttacksContainerSo.h"

#include <memory>

namespace vexium {

// The stats of a boss that owns unique attacks: the ordinary enemy stats, its kind and its attacks.
struct BossEnemyStatsSo : EnemyStatsSO {
    BossType bossType = BossType::BluoBoss;
    std::shared_ptr<const UniqueAttacksContainerSo> uniqueAttacksContainer;

    BossType AttachedBossType() const { return bossType; }
    const std::shared_ptr<const UniqueAttacksContainerSo>& UniqueAttacksContainer() const {
        return uniqueAttacksContainer;
    }
};

} // namespace vexium
