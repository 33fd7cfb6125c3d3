#pragma once

#include "core/services/InstantService.h"
#include "enemies/bosses/AttackRangeType.h"

#include <limits>

namespace vexium {

// Sorts a distance to the hero into its range class and gives each class its far edge. Each edge
// belongs to the nearer class: exactly 1 is Melee, exactly 10 Middle, exactly 30 Ranged.
class AttackRangeService : public InstantService {
public:
    // World units.
    static constexpr float ExtraMeleeDist = 0.02f;
    static constexpr float MeleeDist = 1.0f;
    static constexpr float MiddleDist = 10.0f;
    static constexpr float RangedDist = 30.0f;
    static constexpr float UnlimitedDist = std::numeric_limits<float>::infinity();

    void InitializeService() override { initialized_ = true; }
    bool Initialized() const { return initialized_; }

    // A negative distance is ExtraMelee; anything beyond 30 (or not a number) is Unlimited.
    static AttackRangeType DistanceToAttackRange(float distance);
    // The class's far edge; ExtraMelee and any value that names no class give 0.02.
    static float AttackRangeToDistance(AttackRangeType attackRangeType);

private:
    bool initialized_ = false;
};

} // namespace vexium
