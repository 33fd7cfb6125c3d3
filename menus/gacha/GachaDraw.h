#pragma once

#include "core/types/ItemTier.h"
#include "core/types/RewardWithAmount.h"
#include "data/augments/AugmentVariant.h"
#include "data/weapons/WeaponVariant.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace vexium {

// How a shard box is filled. A box rolls one tier, which sets the price of a shard; its budget buys
// one shard for each of its items and then extra shards, one at a time, for items drawn at random.
// So a cheap (Common) roll gives the most shards.
class GachaDraw {
public:
    GachaDraw() = delete;

    // The roll's weights by tier: Common, Rare, Epic, Legendary.
    static constexpr std::array<int, 4> kRollWeights{15, 10, 7, 5};
    static constexpr int kTotalRollWeight = 37;
    static constexpr int kRerollShardsMin = 1;
    // Excluded.
    static constexpr int kRerollShardsMax = 5;

    // A shard's price in the budget: Common 10, Rare 20, Epic 50, Legendary 80.
    static int ShardPrice(ItemTier tier);
    // The tier of one roll in [0, kTotalRollWeight): each tier takes as many rolls as its weight, so
    // the odds are 15, 10, 7 and 5 in 37.
    static ItemTier TierOfRoll(int roll);
    static ItemTier RollShardTier(engine::Random& random);

    // What a box may hold: the names of the weapons owned, in list order, then of the augments below
    // their top level (locked ones too).
    static std::vector<std::string> Candidates(const std::vector<WeaponVariant>& weapons,
                                               const std::vector<AugmentVariant>& augments);
    // The first `amount` of the candidates after a shuffle, each name once.
    static std::vector<std::string> ChooseNames(std::vector<std::string> candidates, int amount,
                                                engine::Random& random);
    // One slot per name with one shard bought at the tier's price, then one more shard at a time on a
    // slot drawn at random while the budget left buys one. No names: an empty box.
    static std::vector<RewardWithAmount> FillBox(const std::vector<std::string>& names, int budget,
                                                 ItemTier tier, engine::Random& random);
    // Slot 0 becomes a legendary shard: a weapon's one time in three, an augment's otherwise, from
    // kRerollShardsMin to kRerollShardsMax - 1 of them. A box without a slot gets one; when the
    // player has no legendary item of the drawn kind the box stays as it was.
    static void PutLegendarySlot(std::vector<RewardWithAmount>& box, engine::Random& random);
};

} // namespace vexium
