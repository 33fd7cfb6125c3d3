#pragma once

#include "core/channels/EventGainCoins.h"
#include "enemies/EnemyPrefabFactory.h"
#include "flow/run/RunContext.h"
#include "rewards/PresetLootLibrary.h"

#include <memory>

namespace vexium {

// What every enemy template carries for its loot: its hidden gold and its kind-specific drops, and,
// for a kind with a preset table, its preset drop.
struct EnemyLootAssets {
    std::shared_ptr<const PresetLootLibrary> presetLoot;
    std::shared_ptr<EventGainCoins> gainCoins;
    // The run in progress, whose location the preset drops read.
    std::shared_ptr<const RunContext> run;
};

// The hook that adds the loot parts to an enemy template, for EnemyPrefabFactory::Make. The parts
// hear the death in this order: the preset drop, the kind-specific drop, the hidden gold.
EnemyPrefabFactory::PartsHook EnemyLootParts(EnemyLootAssets assets);

} // namespace vexium
