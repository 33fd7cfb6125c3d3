#pragma once

#include "data/evolve/TreePerks.h"
#include "data/evolve/TreePerksAdvanced.h"

#include <array>
#include <string>

namespace vexium {

// The sprites of an evolve node. In each pair entry 0 is the bought look and entry 1 the look of a
// perk not yet bought; a perk's icon is "Perk" and its name, with "Locked" after it until bought.
struct LevelTreeLooks {
    std::array<std::string, 2> leftBarSprites{"TreeBar", "TreeBarLocked"};
    std::array<std::string, 2> backIconSprites{"TreeNodeBack", "TreeNodeBackLocked"};
    std::array<std::string, 2> bottomBarSprites{"TreeBar", "TreeBarLocked"};
    std::array<std::string, 2> advancedBackIconSprites{"TreeAdvancedBack", "TreeAdvancedBackLocked"};

    static std::string SimpleSprite(TreePerks type, bool bought);
    static std::string AdvancedSprite(TreePerksAdvanced type, bool bought);
};

} // namespace vexium
