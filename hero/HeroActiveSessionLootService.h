#pragma once

#include "core/services/InstantService.h"
#include "flow/run/RunSessionService.h"
#include "hero/AddLootRewardEvent.h"
#include "hero/LootRewardType.h"

#include <utility>
#include <vector>

namespace vexium {

// The run's loot ledger: adds up, per kind, the gold, Vexium, shards and experience that the hero
// collects, but only while a run is open; what arrives in between is dropped. The run's end reads
// the totals before the ledger is closed and emptied.
class HeroActiveSessionLootService : public InstantService, public RunSessionService {
public:
    using LootEntry = std::pair<LootRewardType, float>;

    // Once: follows AddLootRewardEvent on the event bus.
    void InitializeService() override;
    // Empties the ledger and opens it.
    void StartSession() override;
    // Empties the ledger and closes it.
    void FinishSession() override;
    void AddReward(const AddLootRewardEvent& e);

    // Every conversion truncates toward zero; an absent kind counts as 0.
    int GetGainedCoins() const;
    int GetGainedVexiums() const;
    // The experience total, raised by the evolve tree's experience perk when it is bought.
    int GetGainedExperience() const;
    bool HasShardsRewards() const;
    // A new list of the ledger's entries, in the order in which each kind was first reported.
    std::vector<LootEntry> lootRewardsList() const { return lootRewardsDict_; }

    bool SessionStarted() const { return sessionStarted_; }

protected:
    void OnDestroy() override;

private:
    float Total(LootRewardType type) const;

    // Kept in first-report order, which the end-of-run screen shows; a run has at most four kinds.
    std::vector<LootEntry> lootRewardsDict_;
    bool sessionStarted_ = false;
    bool initialized_ = false;
};

} // namespace vexium
