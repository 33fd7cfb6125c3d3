#pragma once

#include "composition/WeaponryPageScene.h"
#include "flow/GameAssets.h"

namespace engine {
class World;
} // namespace engine

namespace vexium {

// Fills the weaponry page's scroll view with its three grids, one under the other, and hands the
// page their rebuilds:
//
//   WeaponryGridsContent
//   ├── WeaponsGrid           WeaponsGridItem × weapons not equipped
//   ├── AugmentsGridDivider   the page's, shown by the augments grid
//   ├── AugmentsGrid          AugmentsGridItem × unlocked augments out of the slots
//   ├── ShardsTitle
//   └── ShardsGrid            ShardsGridItem × holders of shards
void BuildWeaponryGrids(engine::World& world, const GameAssets& assets, const WeaponryPage& page);

} // namespace vexium
