#include "core/utilities/ArgumentException.h"
#include "core/utilities/ListExtension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

using namespace vexium;

namespace {

class ListExtensionTest : public ::testing::Test {
protected:
    void SetUp() override { ListExtension::ResetLastRandomIntNumber(); }
    void TearDown() override { ListExtension::ResetLastRandomIntNumber(); }

    engine::Random random_{12345u};
};

TEST_F(ListExtensionTest, GetRandomOfAnEmptyListFails) {
    const std::vector<int> empty;
    for (const bool nonRepeating : {false, true}) {
        try {
            ListExtension::GetRandom(empty, nonRepeating, random_);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "The list is empty!");
        }
    }
}

TEST_F(ListExtensionTest, GetRandomReachesEveryElementAndNothingElse) {
    const std::vector<std::string> source = {"a", "b", "c", "d"};
    for (const bool nonRepeating : {false, true}) {
        std::set<std::string> seen;
        for (int i = 0; i < 200; ++i) {
            seen.insert(ListExtension::GetRandom(source, nonRepeating, random_));
        }
        EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c", "d"}));
    }
}

TEST_F(ListExtensionTest, NonRepeatingPicksAvoidTheLastIndex) {
    const std::vector<int> source = {10, 20, 30};
    int last = ListExtension::GetRandom(source, true, random_);
    for (int i = 0; i < 300; ++i) {
        const int next = ListExtension::GetRandom(source, true, random_);
        ASSERT_NE(next, last) << "pick " << i;
        last = next;
    }
}

TEST_F(ListExtensionTest, NonRepeatingMemoryIsSharedByEveryCaller) {
    const std::vector<int> weapons = {0, 1, 2};
    const std::vector<char> rewards = {'a', 'b', 'c'};
    for (int i = 0; i < 100; ++i) {
        const int weapon = ListExtension::GetRandom(weapons, true, random_);
        const char reward = ListExtension::GetRandom(rewards, true, random_);
        ASSERT_NE(reward - 'a', weapon) << "pick " << i;
    }
}

TEST_F(ListExtensionTest, OneElementListGivesThatElementAndLeavesZeroAsTheLastNumber) {
    const std::vector<int> single = {99};
    const std::vector<int> three = {0, 1, 2};
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(ListExtension::GetRandom(single, true, random_), 99);
        // The memory now holds index 0, so a pick from a longer list avoids index 0.
        ASSERT_NE(ListExtension::GetRandom(three, true, random_), 0) << "pick " << i;
    }
}

TEST_F(ListExtensionTest, NonRepeatingDrawRepeatsWhenNothingElseCanComeOut) {
    // Only one number can come out, and it equals the last one: it is returned all the same.
    ListExtension::GenerateRandomIntNumber(4, 5, random_);
    EXPECT_EQ(ListExtension::GenerateRandomIntNumber(4, 5, random_), 4);
}

TEST_F(ListExtensionTest, ShuffleKeepsTheElementsAndReturnsTheSameList) {
    std::vector<int> list(20);
    std::iota(list.begin(), list.end(), 0);
    std::vector<int>& result = ListExtension::Shuffle(list, random_);

    EXPECT_EQ(&result, &list);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(20);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected);
    EXPECT_NE(list, expected);

    std::vector<int> empty;
    std::vector<int> one = {7};
    ListExtension::Shuffle(empty, random_);
    ListExtension::Shuffle(one, random_);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{7});
}

TEST_F(ListExtensionTest, ShuffleMakesEveryOrderEquallyLikely) {
    std::map<std::vector<int>, int> counts;
    constexpr int kShuffles = 24000;
    for (int i = 0; i < kShuffles; ++i) {
        std::vector<int> list = {0, 1, 2};
        ++counts[ListExtension::Shuffle(list, random_)];
    }
    ASSERT_EQ(counts.size(), 6u); // also the unchanged order
    for (const auto& [order, count] : counts) {
        EXPECT_NEAR(count, kShuffles / 6, 250) << order[0] << order[1] << order[2];
    }
}

struct PartitionCase {
    int value;
    int count;
    std::vector<int> parts;
};

TEST(ListExtensionPartition, SplitsWithTheLargerPartsLast) {
    const std::vector<PartitionCase> cases = {
        {10, 3, {3, 3, 4}},      {8, 6, {1, 1, 1, 1, 2, 2}},
        {1, 2, {0, 1}},          {0, 3, {0, 0, 0}},
        {-5, 2, {0, 0}},         {7, 1, {7}},
        {5, 5, {1, 1, 1, 1, 1}}, {2, 5, {0, 0, 0, 1, 1}},
        {100, 3, {33, 33, 34}},
    };
    for (const PartitionCase& c : cases) {
        EXPECT_EQ(ListExtension::PartitionMeInto(c.value, c.count), c.parts)
            << c.value << " into " << c.count;
    }
}

TEST(ListExtensionPartition, PartsAddUpAndDifferByAtMostOne) {
    for (int value = 0; value <= 60; ++value) {
        for (int count = 1; count <= 9; ++count) {
            const std::vector<int> parts = ListExtension::PartitionMeInto(value, count);
            ASSERT_EQ(parts.size(), static_cast<std::size_t>(count));
            EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), 0), value) << value << " into " << count;
            EXPECT_TRUE(std::is_sorted(parts.begin(), parts.end())) << value << " into " << count;
            EXPECT_LE(parts.back() - parts.front(), 1) << value << " into " << count;
        }
    }
}

TEST(ListExtensionPartition, CountBelowOneFails) {
    for (const int count : {0, -1}) {
        try {
            ListExtension::PartitionMeInto(5, count);
            ADD_FAILURE() << "no error for count " << count;
        } catch (const ArgumentException& e) {
            EXPECT_STREQ(e.what(), "count must be greater than zero.");
            EXPECT_EQ(e.ParamName(), "count");
        }
    }
}

} // namespace
