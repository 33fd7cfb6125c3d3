#pragma once

#include "core/types/EnemyDeathReasonType.h"

#include <string_view>

namespace vexium {

// The tags a hit may carry to name its source. Three of them decide what an enemy's death is
// counted as; every other tag, and none, leaves the reason as it was.
struct DamageTags {
    DamageTags() = delete;

    // A hero bullet copied by a power.
    static constexpr std::string_view FakeBullet = "fakeBullet";
    static constexpr std::string_view AirStrikeAugment = "airStrikeAugment";
    static constexpr std::string_view ExplodingRoundsAugment = "explodingRoundsAugment";

    // The death reason after a hit with `tag`, given the reason so far.
    static EnemyDeathReasonType DeathReasonAfterHit(std::string_view tag, EnemyDeathReasonType current);
};

} // namespace vexium
