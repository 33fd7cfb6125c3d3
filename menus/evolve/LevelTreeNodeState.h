#pragma once

#include "data/evolve/LevelTreeConfigSO.h"

namespace vexium {

class EvolveDataController;

// Where one node of the evolve tree stands for the player: the tree opens node by node, the first
// node always, every later one once the account level reaches the node's and the node before it is
// bought. Its advanced perk can be bought once the node's own perk is.
struct LevelTreeNodeState {
    bool open = false;
    bool basicBought = false;
    bool hasAdvanced = false;
    bool advancedBuyable = false;

    // Read from the perk levels of `evolve` and the account level. `previous` is the node before
    // `node` (an empty record before the first).
    static LevelTreeNodeState Of(const LevelItem& node, int index, const LevelItem& previous,
                                 const EvolveDataController& evolve, int accountLevel);

    // The red dot over the basic perk: open, not bought, and the coins cover its price.
    bool BasicBadge(const LevelItem& node, int coins) const;
    // The red dot over the advanced perk: buyable, and both prices covered.
    bool AdvancedBadge(const LevelItem& node, int coins, int vexiums) const;
};

} // namespace vexium
