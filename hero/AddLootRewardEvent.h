#pragma once

#include "core/events/IObserverEvent.h"
#include "hero/LootRewardType.h"

namespace vexium {

// The hero collected loot (or an enemy's hidden gold was credited); the run's loot ledger adds it up.
class AddLootRewardEvent : public IObserverEvent {
public:
    AddLootRewardEvent(vexium::LootRewardType lootRewardType, float amount)
        : lootRewardType_(lootRewardType), amount_(amount) {}

    vexium::LootRewardType LootRewardType() const { return lootRewardType_; }
    float Amount() const { return amount_; }

private:
    vexium::LootRewardType lootRewardType_;
    float amount_;
};

} // namespace vexium
