#pragma once

#include "core/types/RewardWithAmount.h"

namespace vexium {

// How each kind of reward is credited: one operation of the player-data owner that keeps it (coins,
// gems and Vexium by the hub, energy, keys, weapon and augment shards or levels). The owners clamp
// their own values; the table credits whatever amount the entry holds.
class RewardGrantTable {
public:
    RewardGrantTable() = delete;

    // Whether the table has a row for the kind (every kind but Experience, and no number outside the
    // enumeration).
    static bool IsGrantable(RewardTypes type);

    // Credits one entry; silent leaves the counter's value-changed channel quiet (the value is still
    // changed and saved). A weapon or augment shard entry with isLvlReward raises the item by
    // `amount` levels instead; a whole weapon always does. A kind without a row throws
    // ArgumentOutOfRangeException whose parameter is "Type: " and the kind's name, before anything
    // is credited. An owner missing from the scene credits nothing and says so in the log.
    static void Grant(const RewardWithAmount& reward, bool isSilent);
};

} // namespace vexium
