/*
 * Caps a run's shards, draws a number of parts for them and picks the items that take those parts.
 */
#include "hud/ShardSplit.h"

#include "core/utilities/ListExtension.h"
#include "engine/platform/Random.h"

#include <algorithm>

namespace vexium {

namespace {

constexpr int kMostShards = 8;
// One above the largest draw of parts.
constexpr int kPartsDrawBound = 6;

} // namespace

ShardSplit SplitShards(int shardTotal, std::vector<std::string> candidates, engine::Random& random) {
    ShardSplit split;
    const int kept = std::clamp(shardTotal, 0, kMostShards);
    if (kept == 0) {
        return split;
    }
    // The upper bound is exclusive: 8 kept shards draw 1 to 5, and 3 kept draw 1 or 2, where a 1
    // is then raised to 2.
    const int drawn = random.Range(1, std::min(kept, kPartsDrawBound));
    const int count = drawn == 1 && kept >= 2 ? 2 : drawn;
    split.parts = ListExtension::PartitionMeInto(kept, count);

    ListExtension::Shuffle(candidates, random);
    const std::size_t firstCount = std::min(candidates.size(), static_cast<std::size_t>(count));
    // Repeats are dropped without drawing a replacement: with 3 parts and the order A, A, B, C the
    // items are A and B.
    for (std::size_t i = 0; i < firstCount; ++i) {
        if (std::find(split.items.begin(), split.items.end(), candidates[i]) == split.items.end()) {
            split.items.push_back(candidates[i]);
        }
    }
    return split;
}

} // namespace vexium
