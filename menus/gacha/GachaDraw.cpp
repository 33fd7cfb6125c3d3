/*
 * Draws a shard box in separate stages: candidate names, a shuffled choice of them, a tier roll,
 * shards bought from the budget, and a legendary slot put over the result. The stages are static
 * and keep no state, so the caller hands each one's result to the next. Randomness comes from the
 * generator passed in, which makes the order of the calls part of the outcome.
 */
#include "menus/gacha/GachaDraw.h"

#include "core/utilities/ArgumentException.h"
#include "core/utilities/ListExtension.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "popups/RewardToShardHelper.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace vexium {

int GachaDraw::ShardPrice(ItemTier tier) {
    switch (tier) {
    case ItemTier::Common:
        return 10;
    case ItemTier::Rare:
        return 20;
    case ItemTier::Epic:
        return 50;
    case ItemTier::Legendary:
        return 80;
    }
    // Keeps a tier without a price out of FillBox, where a price of 0 would never use up the
    // budget.
    throw ArgumentOutOfRangeException("tier", static_cast<long long>(tier), "Not a tier");
}

ItemTier GachaDraw::TierOfRoll(int roll) {
    // A strict comparison: a tier of weight w takes exactly w of the rolls.
    int left = roll;
    // Roll 27: 27 - 15 = 12, 12 - 10 = 2, and 2 < 7 stops at index 2, Epic. The cast relies on the
    // weights standing in the order of the enum's values.
    for (std::size_t tier = 0; tier < kRollWeights.size(); ++tier) {
        if (left < kRollWeights[tier]) {
            return static_cast<ItemTier>(tier);
        }
        left -= kRollWeights[tier];
    }
    throw ArgumentOutOfRangeException("roll", roll, "Random shard gen fail");
}

ItemTier GachaDraw::RollShardTier(engine::Random& random) {
    // Range leaves out its upper bound, so the rolls run from 0 to 36 and TierOfRoll finds a tier
    // for each.
    return TierOfRoll(random.Range(0, kTotalRollWeight));
}

std::vector<std::string> GachaDraw::Candidates(const std::vector<WeaponVariant>& weapons,
                                               const std::vector<AugmentVariant>& augments) {
    std::vector<std::string> names;
    for (const WeaponVariant& weapon : weapons) {
        if (weapon.Level > 0) {
            names.push_back(weapon.Name);
        }
    }
    for (const AugmentVariant& augment : augments) {
        if (augment.Level != augment.MaxLevel) {
            names.push_back(augment.Name);
        }
    }
    return names;
}

std::vector<std::string> GachaDraw::ChooseNames(std::vector<std::string> candidates, int amount,
                                                engine::Random& random) {
    ListExtension::Shuffle(candidates, random);
    std::vector<std::string> chosen;
    // A negative amount counts as 0; cast straight to size_t it would become huge and take every
    // candidate.
    const std::size_t take = std::min(candidates.size(), static_cast<std::size_t>(std::max(amount, 0)));
    for (std::size_t i = 0; i < take; ++i) {
        // A repeated name still uses up one of the places: A, A, B with an amount of 2 gives just
        // A.
        if (std::find(chosen.begin(), chosen.end(), candidates[i]) == chosen.end()) {
            chosen.push_back(candidates[i]);
        }
    }
    return chosen;
}

std::vector<RewardWithAmount> GachaDraw::FillBox(const std::vector<std::string>& names, int budget,
                                                 ItemTier tier, engine::Random& random) {
    std::vector<RewardWithAmount> box;
    const int price = ShardPrice(tier);
    for (const std::string& name : names) {
        box.push_back({RewardToShardHelper::GetRewardShardType(name), 1, false});
        budget -= price;
    }
    // Every slot has the box's one tier, so any drawn slot can take the next shard.
    if (box.empty()) {
        // Without a slot there is nothing to draw from, so the budget goes unspent.
        return box;
    }
    // Budget 100 with three names at Rare: 100 - 3 * 20 = 40 is left, which buys two more shards,
    // five in all. A budget already used up by the first shards skips the loop.
    while (budget >= price) {
        const int slot = random.Range(0, static_cast<int>(box.size()));
        ++box[static_cast<std::size_t>(slot)].amount;
        budget -= price;
    }
    return box;
}

void GachaDraw::PutLegendarySlot(std::vector<RewardWithAmount>& box, engine::Random& random) {
    const int kind = random.Range(1, 4);
    RewardTypes type{};
    // The type is drawn before the box is touched, so a failed pick leaves the slots intact.
    try {
        type = kind == 1 ? RewardToShardHelper::GetRandomLegendaryWeaponType(random)
                         : RewardToShardHelper::GetRandomLegendaryAugmentType(random);
    } catch (const ArgumentOutOfRangeException&) {
        engine::Log::Warning("GachaDraw: no legendary item to put in the box");
        return;
    }
    const RewardWithAmount legendary{type, random.Range(kRerollShardsMin, kRerollShardsMax), false};
    if (box.empty()) {
        box.push_back(legendary);
    } else {
        // Replaces both the type and the amount already bought for slot 0.
        box.front() = legendary;
    }
}

} // namespace vexium
