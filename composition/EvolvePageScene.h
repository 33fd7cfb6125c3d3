#pragma once

#include "flow/GameAssets.h"

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace vexium {

// Fills the evolve page with the perk tree: under the page's title a scroll view whose background
// closes every tooltip, and in it the tree's nodes in a column, first node at the bottom.
//
//   EvolveTree (background button, scroll view, mask)
//   └── EvolveTreeContent
//       └── LevelTreeItem × nodes (canvas, LevelTreeItemController)
//           ├── LeftBar                    the connector down to the node before
//           ├── PerkButton (back icon)     PerkIcon, Badge, UpgradeEffect, TutorialHand
//           ├── LevelText
//           ├── BottomBar                  the connector to the advanced perk
//           ├── AdvancedPerk (back icon)   AdvancedPerkIcon, AdvancedBadge, AdvancedUpgradeEffect
//           └── Tooltip                    name, bonus, description, required level, buy button
void BuildEvolvePage(engine::World& world, const GameAssets& assets, engine::GameObject& page);

} // namespace vexium
