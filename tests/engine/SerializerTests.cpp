#include "engine/persist/BinarySerializer.h"
#include "engine/persist/Crc32.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

#include <csignal>
#include <cstdlib>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

enum class Rarity : std::uint8_t { Common, Rare, Epic };
enum class Slot : std::int32_t { Head = -1, Body = 7 };

struct Perk {
    std::string id;
    float weight = 0.0f;
    std::optional<std::int32_t> level;

    bool operator==(const Perk&) const = default;
    template <class Archive> void Serialize(Archive& ar) { ar(id, weight, level); }
};

struct Empty {
    bool operator==(const Empty&) const = default;
    template <class Archive> void Serialize(Archive&) {}
};

// A record with every kind of field the encoding supports.
struct EveryField {
    static constexpr std::string_view kTypeName = "EveryField";

    bool flag = false;
    std::int8_t i8 = 0;
    std::uint8_t u8 = 0;
    std::int16_t i16 = 0;
    std::uint16_t u16 = 0;
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    char letter = 0;
    Rarity rarity = Rarity::Common;
    Slot slot = Slot::Head;
    float f = 0.0f;
    double d = 0.0;
    std::string text;
    std::vector<int> numbers;
    std::vector<bool> bits;
    std::vector<std::string> words;
    std::vector<std::vector<std::uint16_t>> grid;
    std::map<std::string, int> counts;
    std::map<int, Perk> perksById;
    std::optional<std::string> maybeText;
    std::optional<double> maybeMissing;
    std::array<float, 3> position{};
    std::pair<int, std::string> pair;
    Perk perk;
    std::vector<Perk> perks;
    std::vector<Empty> empties;
    DateTime when;

    bool operator==(const EveryField&) const = default;

    template <class Archive> void Serialize(Archive& ar) {
        ar(flag, i8, u8, i16, u16, i32, u32, i64, u64, letter, rarity, slot, f, d, text);
        ar(numbers, bits, words, grid, counts, perksById, maybeText, maybeMissing, position, pair);
        ar.Field(perk);
        ar.Field(perks);
        ar(empties, when);
    }
};

EveryField FullRecord() {
    EveryField r;
    r.flag = true;
    r.i8 = std::numeric_limits<std::int8_t>::min();
    r.u8 = 255;
    r.i16 = -12345;
    r.u16 = 65535;
    r.i32 = std::numeric_limits<std::int32_t>::min();
    r.u32 = 0xDEADBEEF;
    r.i64 = std::numeric_limits<std::int64_t>::min() + 1;
    r.u64 = std::numeric_limits<std::uint64_t>::max();
    r.letter = 'Q';
    r.rarity = Rarity::Epic;
    r.slot = Slot::Body;
    r.f = -0.1f;
    r.d = 6.02214076e23;
    r.text = std::string("line\nwith \0 nul and ü", 22);
    r.numbers = {1, -2, 3};
    r.bits = {true, false, true, true};
    r.words = {"", "a", "long word"};
    r.grid = {{1, 2}, {}, {65535}};
    r.counts = {{"apples", 3}, {"pears", -1}};
    r.perksById = {{-4, {"first", 1.5f, 2}}, {9, {"second", 0.0f, std::nullopt}}};
    r.maybeText = "present";
    r.position = {1.0f, -2.0f, 3.5f};
    r.pair = {42, "answer"};
    r.perk = {"solo", 0.25f, -7};
    r.perks = {{"x", 1.0f, 1}, {"y", 2.0f, std::nullopt}};
    r.empties = {Empty{}, Empty{}, Empty{}};
    r.when = DateTime(2024, 2, 29, 13, 14, 15, 16);
    return r;
}

struct SmallRecord {
    static constexpr std::string_view kTypeName = "SmallRecord";
    int coins = 0;
    std::string name;
    bool operator==(const SmallRecord&) const = default;
    template <class Archive> void Serialize(Archive& ar) { ar(coins, name); }
};

// Same fields as SmallRecord, another type: the file must still not load as it.
struct LookAlike {
    static constexpr std::string_view kTypeName = "LookAlike";
    int coins = 0;
    std::string name;
    template <class Archive> void Serialize(Archive& ar) { ar(coins, name); }
};

struct ListRecord {
    static constexpr std::string_view kTypeName = "ListRecord";
    std::vector<std::uint64_t> values;
    template <class Archive> void Serialize(Archive& ar) { ar(values); }
};

struct StringListRecord {
    static constexpr std::string_view kTypeName = "StringListRecord";
    std::vector<std::string> values;
    template <class Archive> void Serialize(Archive& ar) { ar(values); }
};

// Version 1 had only `level`; version 2 added `bonus`.
struct VersionedRecord {
    static constexpr std::string_view kTypeName = "VersionedRecord";
    static constexpr std::uint32_t kVersion = 2;
    int level = 0;
    int bonus = 10;
    template <class Archive> void Serialize(Archive& ar) {
        ar(level);
        if (ar.Version() >= 2) {
            ar(bonus);
        }
    }
};
struct VersionedRecordV1 {
    static constexpr std::string_view kTypeName = "VersionedRecord";
    static constexpr std::uint32_t kVersion = 1;
    int level = 0;
    template <class Archive> void Serialize(Archive& ar) { ar(level); }
};
struct VersionedRecordV3 {
    static constexpr std::string_view kTypeName = "VersionedRecord";
    static constexpr std::uint32_t kVersion = 3;
    int level = 0;
    template <class Archive> void Serialize(Archive& ar) { ar(level); }
};

// A record that checks what it reads.
struct CheckedRecord {
    static constexpr std::string_view kTypeName = "CheckedRecord";
    int percent = 0;
    template <class Archive> void Serialize(Archive& ar) {
        ar(percent);
        if constexpr (Archive::IsReading()) {
            if (percent < 0 || percent > 100) {
                ar.Reject("percent out of range");
            }
        }
    }
};

struct Node {
    static constexpr std::string_view kTypeName = "Node";
    std::vector<Node> children;
    template <class Archive> void Serialize(Archive& ar) { ar(children); }
};

struct TextRecord {
    static constexpr std::string_view kTypeName = "TextRecord";
    std::string text;
    template <class Archive> void Serialize(Archive& ar) { ar(text); }
};

struct Floats {
    static constexpr std::string_view kTypeName = "Floats";
    std::vector<float> f;
    std::vector<double> d;
    template <class Archive> void Serialize(Archive& ar) { ar(f, d); }
};

struct Flags {
    static constexpr std::string_view kTypeName = "Flags";
    bool a = false;
    std::map<int, int> m;
    template <class Archive> void Serialize(Archive& ar) { ar(a, m); }
};

// Writes raw ticks, read back as a DateTime.
struct DateRecord {
    static constexpr std::string_view kTypeName = "DateRecord";
    std::int64_t ticks = -1;
    template <class Archive> void Serialize(Archive& ar) { ar(ticks); }
};

struct DateReader {
    static constexpr std::string_view kTypeName = "DateRecord";
    DateTime when;
    template <class Archive> void Serialize(Archive& ar) { ar(when); }
};

// Writes a little-endian u32 at `offset` and recomputes the trailing CRC, so that a test can forge a
// well-formed file with a hostile length inside.
void PatchU32AndReseal(std::vector<std::byte>& bytes, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<std::byte>((value >> (8 * i)) & 0xFFU);
    }
    const std::uint32_t crc = Crc32(std::span(bytes).first(bytes.size() - 4));
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[bytes.size() - 4 + i] = static_cast<std::byte>((crc >> (8 * i)) & 0xFFU);
    }
}

using test_support::TempFolder;

// ---- Round trip and layout ----

TEST(BinarySerializer, RoundTripsEveryFieldKind) {
    const EveryField original = FullRecord();
    const auto bytes = Serialize(original);
    const auto loaded = Deserialize<EveryField>(bytes);
    ASSERT_TRUE(loaded) << loaded.Message();
    EXPECT_EQ(loaded.Value(), original);
    EXPECT_EQ(loaded.Message(), "");

    const auto defaults = Deserialize<EveryField>(Serialize(EveryField{}));
    ASSERT_TRUE(defaults) << defaults.Message();
    EXPECT_EQ(defaults.Value(), EveryField{});
}

TEST(BinarySerializer, KeepsFloatBitsExactly) {
    Floats original;
    original.f = {-0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity(),
                  std::numeric_limits<float>::quiet_NaN()};
    original.d = {-0.0, std::numeric_limits<double>::max(), -std::numeric_limits<double>::infinity()};
    const auto loaded = Deserialize<Floats>(Serialize(original));
    ASSERT_TRUE(loaded) << loaded.Message();
    ASSERT_EQ(loaded.Value().f.size(), original.f.size());
    for (std::size_t i = 0; i < original.f.size(); ++i) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(loaded.Value().f[i]),
                  std::bit_cast<std::uint32_t>(original.f[i]));
    }
    ASSERT_EQ(loaded.Value().d.size(), original.d.size());
    for (std::size_t i = 0; i < original.d.size(); ++i) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(loaded.Value().d[i]),
                  std::bit_cast<std::uint64_t>(original.d[i]));
    }
}

TEST(BinarySerializer, LayoutIsLittleEndianWithHeaderAndChecksum) {
    SmallRecord record;
    record.coins = 0x01020304;
    record.name = "ab";
    const auto bytes = Serialize(record);
    std::vector<std::uint8_t> expected = {0x89, 'R', 'E', 'C', 1, 0, 0, 0, 0, 0, 11, 0};
    for (const char c : std::string_view("SmallRecord")) {
        expected.push_back(static_cast<std::uint8_t>(c));
    }
    const std::vector<std::uint8_t> payload = {10, 0, 0, 0, 0x04, 0x03, 0x02, 0x01, 2, 0, 0, 0, 'a', 'b'};
    expected.insert(expected.end(), payload.begin(), payload.end());
    ASSERT_EQ(bytes.size(), expected.size() + 4);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(static_cast<std::uint8_t>(bytes[i]), expected[i]) << "byte " << i;
    }
    // The well-known check value of CRC-32.
    const std::string_view check = "123456789";
    EXPECT_EQ(Crc32(std::as_bytes(std::span(check.data(), check.size()))), 0xCBF43926U);
}

// ---- Damaged data ----

TEST(BinarySerializer, EveryTruncationFailsCleanly) {
    const auto bytes = Serialize(FullRecord());
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const auto loaded = Deserialize<EveryField>(std::span(bytes).first(length));
        ASSERT_FALSE(loaded) << "prefix of " << length << " bytes";
        // Cut after the magic, it is recognisably our record, only short.
        if (length >= 4) {
            EXPECT_EQ(loaded.Error(), LoadError::Truncated) << length << ": " << loaded.Message();
        }
    }
}

TEST(BinarySerializer, EveryFlippedBitFailsCleanly) {
    const auto original = Serialize(FullRecord());
    for (std::size_t i = 0; i < original.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            auto damaged = original;
            damaged[i] ^= static_cast<std::byte>(1U << bit);
            const auto loaded = Deserialize<EveryField>(damaged);
            ASSERT_FALSE(loaded) << "byte " << i << " bit " << bit;
            EXPECT_NE(loaded.Error(), LoadError::Missing);
            EXPECT_FALSE(loaded.Message().empty());
        }
    }
}

TEST(BinarySerializer, TrailingBytesAndForeignDataAreCorrupt) {
    auto bytes = Serialize(SmallRecord{5, "x"});
    bytes.push_back(std::byte{0});
    const auto trailing = Deserialize<SmallRecord>(bytes);
    ASSERT_FALSE(trailing);
    EXPECT_EQ(trailing.Error(), LoadError::Corrupt);

    const std::string_view text = "{\"coins\": 5}";
    const auto json = Deserialize<SmallRecord>(std::as_bytes(std::span(text.data(), text.size())));
    ASSERT_FALSE(json);
    EXPECT_EQ(json.Error(), LoadError::Corrupt);
    EXPECT_NE(json.Message().find("magic"), std::string_view::npos);

    const auto empty = Deserialize<SmallRecord>({});
    ASSERT_FALSE(empty);
    EXPECT_EQ(empty.Error(), LoadError::Truncated);
}

TEST(BinarySerializer, AnotherRecordTypeIsRejectedByName) {
    const auto bytes = Serialize(SmallRecord{5, "x"});
    const auto loaded = Deserialize<LookAlike>(bytes);
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.Error(), LoadError::WrongType);
    EXPECT_NE(loaded.Message().find("'SmallRecord'"), std::string_view::npos) << loaded.Message();
    EXPECT_NE(loaded.Message().find("'LookAlike'"), std::string_view::npos) << loaded.Message();
    EXPECT_FALSE(Deserialize<EveryField>(bytes));
}

TEST(BinarySerializer, HugeDeclaredCountsFailWithoutAllocating) {
    // Payloads are the last bytes before the CRC; a list's count is the payload's first u32.
    ListRecord list;
    list.values = {1, 2};
    auto bytes = Serialize(list);
    const std::size_t payloadSize = 4 + 2 * 8;
    PatchU32AndReseal(bytes, bytes.size() - 4 - payloadSize, 0xFFFFFFFFU);
    const auto loaded = Deserialize<ListRecord>(bytes);
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.Error(), LoadError::Corrupt);
    EXPECT_NE(loaded.Message().find("4294967295"), std::string_view::npos) << loaded.Message();

    // Strings cost at least their 4-byte length each.
    StringListRecord strings;
    strings.values = {"a", "b"};
    const auto stringBytes = Serialize(strings);
    bytes = stringBytes;
    PatchU32AndReseal(bytes, bytes.size() - 4 - (4 + 2 * 5), 0x7FFFFFFFU);
    EXPECT_FALSE(Deserialize<StringListRecord>(bytes));
    // One string claiming almost all of 4 GiB.
    bytes = stringBytes;
    PatchU32AndReseal(bytes, bytes.size() - 4 - (2 * 5), 0xFFFFFFF0U);
    const auto longString = Deserialize<StringListRecord>(bytes);
    ASSERT_FALSE(longString);
    EXPECT_NE(longString.Message().find("limit"), std::string_view::npos) << longString.Message();
}

TEST(BinarySerializer, StringsAreCappedAtOneMebibyte) {
    TextRecord record;
    record.text.assign(std::size_t{1} << 20, 'x');
    const auto loaded = Deserialize<TextRecord>(Serialize(record));
    ASSERT_TRUE(loaded) << loaded.Message();
    EXPECT_EQ(loaded.Value().text.size(), std::size_t{1} << 20);
    record.text.push_back('x');
    EXPECT_THROW(Serialize(record), std::length_error);
}

TEST(BinarySerializer, BadBoolsAndOutOfOrderMapKeysAreCorrupt) {
    Flags flags;
    flags.m = {{1, 10}, {2, 20}};
    const auto original = Serialize(flags);
    // Payload: bool (1), count (4), key 1, value 10, key 2, value 20.
    const std::size_t payload = original.size() - 4 - (1 + 4 + 16);

    auto badBool = original;
    badBool[payload] = std::byte{2};
    PatchU32AndReseal(badBool, payload + 1, 2); // same count, just to reseal
    const auto boolResult = Deserialize<Flags>(badBool);
    ASSERT_FALSE(boolResult);
    EXPECT_EQ(boolResult.Error(), LoadError::Corrupt);

    auto repeatedKey = original;
    PatchU32AndReseal(repeatedKey, payload + 1 + 4 + 8, 1); // second key 2 -> 1
    const auto mapResult = Deserialize<Flags>(repeatedKey);
    ASSERT_FALSE(mapResult);
    EXPECT_NE(mapResult.Message().find("map keys"), std::string_view::npos) << mapResult.Message();
}

TEST(BinarySerializer, DeepNestingIsRefused) {
    Node shallow;
    shallow.children.resize(2);
    shallow.children[0].children.resize(1);
    const auto loaded = Deserialize<Node>(Serialize(shallow));
    ASSERT_TRUE(loaded) << loaded.Message();
    EXPECT_EQ(loaded.Value().children.size(), 2U);
    EXPECT_EQ(loaded.Value().children[0].children.size(), 1U);

    Node deep;
    Node* tip = &deep;
    for (int i = 0; i < 100; ++i) {
        tip->children.resize(1);
        tip = &tip->children[0];
    }
    const auto refused = Deserialize<Node>(Serialize(deep));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.Error(), LoadError::Corrupt);
    EXPECT_NE(refused.Message().find("nested"), std::string_view::npos) << refused.Message();
}

TEST(BinarySerializer, RecordsCanRejectWhatTheyRead) {
    CheckedRecord ok;
    ok.percent = 55;
    EXPECT_TRUE(Deserialize<CheckedRecord>(Serialize(ok)));
    CheckedRecord bad;
    bad.percent = 101;
    const auto loaded = Deserialize<CheckedRecord>(Serialize(bad));
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.Error(), LoadError::Corrupt);
    EXPECT_NE(loaded.Message().find("percent out of range"), std::string_view::npos);

    // A stored date outside the calendar is damage too.
    EXPECT_FALSE(Deserialize<DateReader>(Serialize(DateRecord{})));
    EXPECT_TRUE(Deserialize<DateReader>(Serialize(DateRecord{DateTime::kMaxTicks})));
}

TEST(BinarySerializer, OlderVersionsLoadAndNewerOnesAreRefused) {
    const auto fromV1 = Deserialize<VersionedRecord>(Serialize(VersionedRecordV1{7}));
    ASSERT_TRUE(fromV1) << fromV1.Message();
    EXPECT_EQ(fromV1.Value().level, 7);
    EXPECT_EQ(fromV1.Value().bonus, 10);

    VersionedRecord current;
    current.level = 3;
    current.bonus = 4;
    const auto same = Deserialize<VersionedRecord>(Serialize(current));
    ASSERT_TRUE(same);
    EXPECT_EQ(same.Value().bonus, 4);

    const auto fromV3 = Deserialize<VersionedRecord>(Serialize(VersionedRecordV3{1}));
    ASSERT_FALSE(fromV3);
    EXPECT_EQ(fromV3.Error(), LoadError::WrongType);
    EXPECT_NE(fromV3.Message().find("newer"), std::string_view::npos);
}

// ---- Files ----

TEST(RecordFile, SavesAndLoadsThroughTheDataFolder) {
    const TempFolder temp;
    const DataFolder folder(temp.Path());
    const auto missing = LoadRecordFile<EveryField>(folder, "Every.dat");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.Error(), LoadError::Missing);

    ASSERT_TRUE(SaveRecordFile(folder, "Every.dat", FullRecord()));
    const auto loaded = LoadRecordFile<EveryField>(folder, "Every.dat");
    ASSERT_TRUE(loaded) << loaded.Message();
    EXPECT_EQ(loaded.Value(), FullRecord());

    const auto wrong = LoadRecordFile<SmallRecord>(folder, "Every.dat");
    ASSERT_FALSE(wrong);
    EXPECT_EQ(wrong.Error(), LoadError::WrongType);
    EXPECT_EQ(wrong.Message().rfind("Every.dat: ", 0), 0U) << wrong.Message();

    ASSERT_TRUE(folder.WriteAtomicText("Every.dat", "garbage"));
    const auto damaged = LoadRecordFile<EveryField>(folder, "Every.dat");
    ASSERT_FALSE(damaged);
    EXPECT_EQ(damaged.Error(), LoadError::Corrupt);
}

TEST(RecordFile, EncodingFailureIsLoggedAndWritesNothing) {
    const TempFolder temp;
    const DataFolder folder(temp.Path());
    ASSERT_TRUE(SaveRecordFile(folder, "Text.dat", TextRecord{"old"}));
    const LogCapture log(LogCapture::Echo::Off);
    EXPECT_FALSE(SaveRecordFile(folder, "Text.dat", TextRecord{std::string((1 << 20) + 1, 'x')}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Text.dat"));
    EXPECT_EQ(LoadRecordFile<TextRecord>(folder, "Text.dat").Value().text, "old");
}

TEST(RecordFile, FailedWriteKeepsTheOldFile) {
    const TempFolder temp;
    const DataFolder folder(temp.Path());
    ASSERT_TRUE(SaveRecordFile(folder, "Text.dat", TextRecord{"old"}));

    // A file size limit makes the write itself fail half-way, whoever runs the test (root included).
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const LogCapture log(LogCapture::Echo::Off);
    const bool written = SaveRecordFile(folder, "Text.dat", TextRecord{std::string(4096, 'n')});
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot write"));
    const auto loaded = LoadRecordFile<TextRecord>(folder, "Text.dat");
    ASSERT_TRUE(loaded) << loaded.Message();
    EXPECT_EQ(loaded.Value().text, "old");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(temp.Path())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Text.dat"}));
}

TEST(RecordFile, UnwritableFolderKeepsTheOldFile) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root ignores folder permissions";
    }
    const TempFolder temp;
    const DataFolder folder(temp.Path());
    ASSERT_TRUE(SaveRecordFile(folder, "Text.dat", TextRecord{"old"}));
    std::filesystem::permissions(temp.Path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const LogCapture log(LogCapture::Echo::Off);
    EXPECT_FALSE(SaveRecordFile(folder, "Text.dat", TextRecord{"new"}));
    std::filesystem::permissions(temp.Path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(LoadRecordFile<TextRecord>(folder, "Text.dat").Value().text, "old");
}

} // namespace
} // namespace engine
