#pragma once

#include "core/channels/EventChestBreak.h"
#include "core/channels/EventGainCoins.h"
#include "core/channels/EventGainHealth.h"
#include "core/channels/EventGainXp.h"
#include "core/channels/EventWorldText.h"
#include "core/types/ExperienceLootType.h"
#include "engine/core/Prefab.h"
#include "flow/run/RunContext.h"

#include <memory>

namespace vexium {

// The channels the pickups talk over.
struct DroppableChannels {
    std::shared_ptr<EventGainCoins> gainCoins;
    std::shared_ptr<EventGainHealth> gainHealth;
    std::shared_ptr<EventGainXp> gainXp;
    std::shared_ptr<EventWorldText> worldText;
    std::shared_ptr<EventChestBreak> chestBreak;
    // The run in progress, whose hero the orbs fly to.
    std::shared_ptr<const RunContext> run;
};

// The scene-object templates of the pickups: each a picture named after its kind in the look table
// ("Coin", "Health", "Magnet", "Vexium", "Shard", "Chest", "LuckyCase", "XpLow", "XpMedium", "XpHigh") and
// its pickup component. Only the chest and the lucky case have colliders: the hero's shots break the
// chest (tag "Chest", a trigger box), the hero's touch opens the case (a trigger box the weapons do not
// aim at); everything else is collected by distance.
class DroppableTemplates {
public:
    DroppableTemplates() = delete;

    static engine::Prefab Coin(const DroppableChannels& channels);
    static engine::Prefab Health(const DroppableChannels& channels);
    static engine::Prefab Magnet();
    static engine::Prefab Vexium(const DroppableChannels& channels);
    static engine::Prefab Shard(const DroppableChannels& channels);
    static engine::Prefab Chest(const DroppableChannels& channels);
    static engine::Prefab LuckyTrainCase(const DroppableChannels& channels);
    static engine::Prefab Orb(ExperienceLootType size, const DroppableChannels& channels);
};

} // namespace vexium
