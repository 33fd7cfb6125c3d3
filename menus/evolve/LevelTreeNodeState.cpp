/*
 * Turns perk levels and the account level into a node's flags, from which the red dots are then
 * decided against the coins and Vexium passed in, so the flags must be read again after a
 * purchase.
 */
#include "menus/evolve/LevelTreeNodeState.h"

#include "data/evolve/EvolveDataController.h"

namespace vexium {

LevelTreeNodeState LevelTreeNodeState::Of(const LevelItem& node, int index, const LevelItem& previous,
                                          const EvolveDataController& evolve, int accountLevel) {
    LevelTreeNodeState state;
    const int perkLevel = evolve.GetPerkLevelByType(node.type);
    // Index 0 short-circuits, so the first node's empty `previous` is not looked up.
    state.open = index == 0 || (accountLevel >= node.playerLevelRequired &&
                                evolve.GetPerkLevelByType(previous.type) >= previous.itemLevel);
    state.basicBought = perkLevel >= node.itemLevel;
    state.hasAdvanced = !node.advancedLevelItems.empty();
    if (state.hasAdvanced) {
        const AdvancedLevelItem& advanced = node.advancedLevelItems.front();
        state.advancedBuyable =
            state.basicBought && evolve.GetAdvancedPerkLevelByType(advanced.type) < advanced.itemLevel;
    }
    return state;
}

bool LevelTreeNodeState::BasicBadge(const LevelItem& node, int coins) const {
    return open && !basicBought && coins >= node.price;
}

bool LevelTreeNodeState::AdvancedBadge(const LevelItem& node, int coins, int vexiums) const {
    // `node` must be the one the flags were read from, since front() below needs a non-empty list.
    if (!hasAdvanced || !advancedBuyable) {
        return false;
    }
    const AdvancedLevelItem& advanced = node.advancedLevelItems.front();
    return vexiums >= advanced.vexiumPrice && coins >= advanced.coinsPrice;
}

} // namespace vexium
