#include "engine/physics/PairIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>

using namespace engine;

// Pairs begin and end in any order; the index must agree with a plain map through growth and the
// back-shifting of erased runs.
TEST(PhysicsPairIndex, AgreesWithAMapThroughManyInsertsAndErases) {
    PairIndex index;
    std::unordered_map<std::uint64_t, std::uint32_t> expected;
    std::mt19937_64 random(7);
    for (std::uint32_t step = 0; step < 20000; ++step) {
        // Few distinct ids, so that keys collide, come back and form long runs.
        const std::uint64_t key = ((random() % 40 + 1) << 32) | (random() % 40 + 1);
        if (random() % 3 == 0) {
            index.Erase(key);
            expected.erase(key);
        } else {
            EXPECT_EQ(index.Insert(key, step), expected.try_emplace(key, step).second);
        }
        ASSERT_EQ(index.Size(), expected.size()) << "step " << step;
    }
    for (std::uint64_t a = 1; a <= 40; ++a) {
        for (std::uint64_t b = 1; b <= 40; ++b) {
            const std::uint64_t key = (a << 32) | b;
            const auto it = expected.find(key);
            EXPECT_EQ(index.Find(key), it != expected.end() ? it->second : PairIndex::kAbsent) << key;
        }
    }
}
