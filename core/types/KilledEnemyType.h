#pragma once

namespace vexium {

// The class of a killed enemy, as the death announcement reports it. Mini-bosses are reported as
// Boss by the enemy side; MiniBoss exists for listeners that tell them apart.
enum class KilledEnemyType {
    Simple = 0,
    Ranged = 1,
    Elite = 2,
    Boss = 3,
    MiniBoss = 4,
};

} // namespace vexium
