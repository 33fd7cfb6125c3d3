#include "core/collections/GenericDictionary.h"

#include <gtest/gtest.h>

#include <string>

using vexium::GenericDictionary;

namespace {
enum class Key { A, B, C };
using Dict = GenericDictionary<Key, int>;
using KV = Dict::KeyValuePair;

std::vector<std::pair<Key, int>> Stored(const Dict& d) {
    std::vector<std::pair<Key, int>> out;
    for (const auto& p : d.StoredList()) {
        out.emplace_back(p.key, p.value);
    }
    return out;
}
} // namespace

TEST(GenericDictionary, FirstOfTwoEqualKeysWinsAndLaterPairStaysStored) {
    Dict d({KV(Key::A, 1), KV(Key::B, 2), KV(Key::A, 3)});
    EXPECT_EQ(d.Count(), 2u);
    EXPECT_EQ(d[Key::A], 1);
    EXPECT_EQ(d.Keys(), (std::vector<Key>{Key::A, Key::B}));
    EXPECT_EQ(d.StoredList().size(), 3u);

    d.Set(Key::A, 5);
    EXPECT_EQ(Stored(d), (std::vector<std::pair<Key, int>>{{Key::A, 5}, {Key::B, 2}, {Key::A, 3}}));
    EXPECT_EQ(d[Key::A], 5);

    d.Set(Key::C, 9);
    EXPECT_EQ(d.StoredPosition(Key::C), 3u);
    EXPECT_EQ(d.Keys(), (std::vector<Key>{Key::A, Key::B, Key::C}));
}

TEST(GenericDictionary, AddOfPresentKeyFailsAndChangesNothing) {
    Dict d({KV(Key::A, 1)});
    EXPECT_THROW(d.Add(Key::A, 2), std::invalid_argument);
    EXPECT_EQ(Stored(d), (std::vector<std::pair<Key, int>>{{Key::A, 1}}));
    EXPECT_EQ(d[Key::A], 1);
    EXPECT_THROW((void)d[Key::B], std::out_of_range);
    int v = -1;
    EXPECT_FALSE(d.TryGetValue(Key::B, v));
    EXPECT_EQ(v, 0);
}

TEST(GenericDictionary, RemoveShiftsLaterPositionsSoLaterSetsHitTheRightPair) {
    Dict d({KV(Key::A, 1), KV(Key::B, 2), KV(Key::C, 3)});
    EXPECT_TRUE(d.Remove(Key::A));
    EXPECT_EQ(Stored(d), (std::vector<std::pair<Key, int>>{{Key::B, 2}, {Key::C, 3}}));
    d.Set(Key::C, 30);
    d.Set(Key::B, 20);
    EXPECT_EQ(Stored(d), (std::vector<std::pair<Key, int>>{{Key::B, 20}, {Key::C, 30}}));
    EXPECT_FALSE(d.Remove(Key::A));
    EXPECT_FALSE(d.Remove({Key::B, 99})); // right key, other value
    EXPECT_EQ(d.Count(), 2u);
    EXPECT_TRUE(d.Remove({Key::B, 20}));
}

TEST(GenericDictionary, RemovingADuplicatedKeyUncoversTheLaterPairAtNextRebuild) {
    Dict d({KV(Key::A, 1), KV(Key::B, 2), KV(Key::A, 3)});
    EXPECT_TRUE(d.Remove(Key::A));
    EXPECT_EQ(Stored(d), (std::vector<std::pair<Key, int>>{{Key::B, 2}, {Key::A, 3}}));
    EXPECT_EQ(d.Count(), 1u);
    d.OnAfterDeserialize();
    EXPECT_EQ(d[Key::A], 3);
    d.Clear();
    d.OnAfterDeserialize();
    EXPECT_EQ(d.Count(), 0u);
    EXPECT_FALSE(d.IsReadOnly());
}

TEST(GenericDictionary, CopyToChecksInOrderThenCopiesInKeyOrder) {
    Dict d({KV(Key::B, 2), KV(Key::A, 1)});
    std::vector<std::pair<Key, int>> small(2);
    EXPECT_THROW(d.CopyTo(nullptr, -1), std::invalid_argument);
    EXPECT_THROW(d.CopyTo(&small, -1), std::out_of_range);
    try {
        d.CopyTo(&small, 1);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The destination array has fewer elements than the collection.");
    }
    std::vector<std::pair<Key, int>> room(3);
    d.CopyTo(&room, 1);
    EXPECT_EQ(room[1], (std::pair<Key, int>{Key::B, 2}));
    EXPECT_EQ(room[2], (std::pair<Key, int>{Key::A, 1}));
}

TEST(GenericDictionary, LoadsFromConfigJsonKeepingDuplicates) {
    const auto j =
        nlohmann::json::parse(R"([{"key":"x","value":1},{"key":"y","value":2},{"key":"x","value":3}])");
    GenericDictionary<std::string, int> d;
    from_json(j, d);
    EXPECT_EQ(d["x"], 1);
    EXPECT_EQ(d.StoredList().size(), 3u);
    nlohmann::json back;
    to_json(back, d);
    EXPECT_EQ(back, j);
}
