#pragma once

#include "core/channels/EventWorldText.h"
#include "engine/math/Vector.h"
#include "hero/LootRewardType.h"

namespace vexium {

// What the Vexium and shard pickups do alike when collected: the coin cue, the amount into the
// run's loot ledger and a "+amount" text where the pickup lay.
void CreditLootPickup(LootRewardType kind, int amount, engine::Vector3 at, EventWorldText* worldText);

} // namespace vexium
