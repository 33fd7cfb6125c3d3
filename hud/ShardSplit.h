#pragma once

#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace vexium {

// How a run's shards are shared out among the player's items at the end of the run.
struct ShardSplit {
    // The shards per part, adding up to the shards kept.
    std::vector<int> parts;
    // The item of each part, in order; parts beyond the last item go to no one.
    std::vector<std::string> items;
};

// At most 8 shards are kept (the rest are lost). They fall into 1 part when there is 1 shard, else
// into 2 up to 5 parts (never more than the shards, and never more than 5), split evenly with the
// remainder on the last parts. The candidates are shuffled and the first of them, one per part and
// with repeats dropped, take the parts in order. No shards give no parts.
ShardSplit SplitShards(int shardTotal, std::vector<std::string> candidates, engine::Random& random);

} // namespace vexium
