/*
 * Sums reported loot per kind while a session is open and hands the totals out as whole numbers.
 * The event bus brings each report to AddReward, which merges it into a short list; the getters
 * read that list through Total. The subscription lasts for the service's lifetime, so it is the
 * session flag that decides whether a report counts.
 */
#include "hero/HeroActiveSessionLootService.h"

#include "core/events/PubSubService.h"
#include "data/evolve/EvolveDataController.h"

#include <algorithm>

namespace vexium {

void HeroActiveSessionLootService::InitializeService() {
    // A second registration could deliver each reward twice and double the totals.
    if (initialized_) {
        return;
    }
    PubSubService::RegisterListener<AddLootRewardEvent>(this, &HeroActiveSessionLootService::AddReward);
    initialized_ = true;
}

void HeroActiveSessionLootService::OnDestroy() {
    PubSubService::UnregisterListener<AddLootRewardEvent>(this, &HeroActiveSessionLootService::AddReward);
}

void HeroActiveSessionLootService::StartSession() {
    lootRewardsDict_.clear();
    sessionStarted_ = true;
}

void HeroActiveSessionLootService::FinishSession() {
    lootRewardsDict_.clear();
    sessionStarted_ = false;
}

void HeroActiveSessionLootService::AddReward(const AddLootRewardEvent& e) {
    if (!sessionStarted_) {
        return;
    }
    const auto entry = std::find_if(lootRewardsDict_.begin(), lootRewardsDict_.end(),
                                    [&e](const LootEntry& item) { return item.first == e.LootRewardType(); });
    if (entry != lootRewardsDict_.end()) {
        // Amounts add up as floats and are cut only on reading, so two reports of 0.5 gold make 1
        // coin, not 0.
        entry->second += e.Amount();
    } else {
        lootRewardsDict_.emplace_back(e.LootRewardType(), e.Amount());
    }
}

float HeroActiveSessionLootService::Total(LootRewardType type) const {
    const auto entry = std::find_if(lootRewardsDict_.begin(), lootRewardsDict_.end(),
                                    [type](const LootEntry& item) { return item.first == type; });
    return entry != lootRewardsDict_.end() ? entry->second : 0.0f;
}

int HeroActiveSessionLootService::GetGainedCoins() const {
    return static_cast<int>(Total(LootRewardType::Gold));
}

int HeroActiveSessionLootService::GetGainedVexiums() const {
    return static_cast<int>(Total(LootRewardType::Vexium));
}

int HeroActiveSessionLootService::GetGainedExperience() const {
    int experience = static_cast<int>(Total(LootRewardType::Experience));
    const EvolveDataController* const evolve = EvolveDataController::I();
    const int perk =
        evolve != nullptr ? evolve->GetAdvancedPerkMultiplier(TreePerksAdvanced::XpMultiplier) : 0;
    // The perk is a percentage on the already truncated total: 250 experience with a perk of 15
    // gives 287.5, returned as 287. Without an evolve controller the perk counts as 0.
    if (perk > 0) {
        experience = static_cast<int>(static_cast<float>(experience) +
                                      static_cast<float>(experience) * static_cast<float>(perk) / 100.0f);
    }
    return experience;
}

bool HeroActiveSessionLootService::HasShardsRewards() const {
    // The cut comes before the comparison, so a total of 0.5 shards counts as none.
    return static_cast<int>(Total(LootRewardType::Shards)) > 0;
}

} // namespace vexium
