// The looks table and the tones table: what a name finds, and what a broken entry does.

#include "engine/desktop/LookTable.h"
#include "engine/desktop/ToneTable.h"
#include "engine/persist/Resources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using engine::desktop::LookShape;
using engine::desktop::LookTable;
using engine::desktop::ToneTable;

namespace {

// Parses the literal and hands it to FromJson, which reports unusable entries through problems.
// Malformed JSON is different: parse throws, so a typo in a test's literal ends that test with an
// exception instead of adding a problem.
LookTable Table(const char* text, std::vector<std::string>& problems) {
    return LookTable::FromJson(nlohmann::json::parse(text), problems);
}

TEST(LookTable, ANameFindsItsOwnEntryThenItsLongestPrefixThenTheDefault) {
    std::vector<std::string> problems;
    const LookTable table = Table(R"({
        "default": {"shape": "box", "fill": "#808080"},
        "looks": {
            "Bluo": {"shape": "diamond"},
            "EliteBluo": {"shape": "hexagon"},
            "Enemy/Bluo": {"shape": "star"},
            "Enemy": {"shape": "circle"}
        }
    })",
                                  problems);
    // The streamed front() is evaluated only when the assertion fails, that is when problems has
    // an entry, so it never reads an empty vector.
    ASSERT_TRUE(problems.empty()) << problems.front();
    const struct {
        const char* sprite;
        const char* object;
        LookShape shape;
    } cases[] = {
        {"Bluo", "", LookShape::Diamond},
        {"EliteBluo", "", LookShape::Hexagon},    // no prefix match on a letter
        {"Bluo_Walk_01", "", LookShape::Diamond}, // "_" separates
        {"Enemy/Bluo/Hit", "", LookShape::Star},  // the longest prefix wins
        {"Enemy/Greno", "", LookShape::Circle},
        {"", "Bluo(Clone)", LookShape::Diamond},      // the object's name when there is no sprite id
        {"Unknown", "EliteBluo", LookShape::Hexagon}, // the sprite first, then the object
        {"Bluox", "", LookShape::Box},                // a longer word is another name
        {"", "", LookShape::Box},
    };
    // Both names go into the failure message because one loop runs all the cases. "Enemy/Bluo/Hit"
    // fits both "Enemy" (circle) and "Enemy/Bluo" (star), and must give the star.
    for (const auto& c : cases) {
        EXPECT_EQ(table.Find(c.sprite, c.object).shape, c.shape) << c.sprite << " / " << c.object;
    }
    // FindNamed has no fallback: where Find would answer with the default box, it returns null,
    // which lets a caller tell a missing entry from a default look.
    EXPECT_EQ(table.FindNamed("Nothing", "Nowhere"), nullptr);
}

// Each field of "Coin" is wrong in its own way: an unknown shape, a colour that is not hex, a
// number for a colour, a width far beyond float's range (about 3.4e38) and a negative scale. One
// bad field must neither drop the entry nor stop the others from being reported.
TEST(LookTable, BrokenEntriesAreReportedAndKeepTheirDefaults) {
    std::vector<std::string> problems;
    const LookTable table = Table(R"({
        "sortingLayers": ["Background", "Characters"],
        "looks": {
            "_note": "ignored",
            "Coin": {"shape": "blob", "fill": "gold", "outline": 3, "outlineWidth": 1e300, "scale": -1},
            "Gem": "diamond"
        },
        "materials": {"Fire": {"glow": "#ff8000"}}
    })",
                                  problems);
    // Only "Coin" counts: "_note" is skipped as a remark and "Gem" is refused for not being an
    // object.
    EXPECT_EQ(table.Size(), 1u);
    const auto& coin = table.Find("Coin", "");
    EXPECT_EQ(coin.shape, LookShape::Box);
    EXPECT_EQ(coin.outlineWidth, engine::desktop::Look{}.outlineWidth);
    EXPECT_EQ(coin.scale, engine::Vector2::One());
    // Matches part of a message, so the wording around the quoted piece may change without
    // breaking the checks below.
    const auto mentions = [&problems](const std::string& what) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(what) != std::string::npos; });
    };
    EXPECT_TRUE(mentions("'Coin': shape"));
    EXPECT_TRUE(mentions("'Coin': fill"));
    // The trailing space matters: without it the outlineWidth message would match too and hide a
    // missing report for outline.
    EXPECT_TRUE(mentions("'Coin': outline "));
    EXPECT_TRUE(mentions("'Coin': outlineWidth"));
    EXPECT_TRUE(mentions("'Coin': scale"));
    EXPECT_TRUE(mentions("'Gem' is not an object"));
    // The sortingLayers list above leaves out "Default", and that is reported as well.
    EXPECT_TRUE(mentions("\"Default\""));
    // Layers rank in the table's order, "Default" first when the table leaves it out; unknown ones
    // draw with it.
    EXPECT_LT(table.SortingLayerRank("Default"), table.SortingLayerRank("Background"));
    EXPECT_LT(table.SortingLayerRank("Background"), table.SortingLayerRank("Characters"));
    EXPECT_EQ(table.SortingLayerRank("Nowhere"), table.SortingLayerRank("Default"));
    ASSERT_NE(table.FindMaterial("Fire"), nullptr);
    EXPECT_EQ(table.FindMaterial("Ice"), nullptr);
}

TEST(LookTable, TheShippedTableReadsCleanlyAndGivesTheGamesKindsTheirOwnLooks) {
    const engine::Resources assets(engine::Resources::BuiltInRoot());
    const auto json = assets.LoadJson(LookTable::kAssetPath);
    // Must stop the test here, since the optional is dereferenced below.
    ASSERT_TRUE(json.has_value());
    std::vector<std::string> problems;
    const LookTable table = LookTable::FromJson(*json, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    for (const char* kind : {"Hero",
                             "Pistol",
                             "Shotgun",
                             "Rifle",
                             "Sniper",
                             "LightWhip",
                             "Lopata",
                             "PistolBullet",
                             "ArtyProjectile",
                             "Bluo",
                             "EliteBluo",
                             "MagnetEliteBluo",
                             "MiniBossBazooka",
                             "BazookaBoss",
                             "JellyBoss",
                             "Coin",
                             "Health",
                             "Magnet",
                             "Shard",
                             "Vexium",
                             "XpLow",
                             "LuckyCase",
                             "Wall",
                             "SpawnMark",
                             "HitImpact",
                             "Explosion"}) {
        // Asks FindNamed, as Find would hide a missing entry behind the default. A shorter name
        // cannot stand in either: "PistolBullet" is not answered by "Pistol", because a letter
        // follows the prefix.
        EXPECT_NE(table.FindNamed(kind, ""), nullptr) << kind;
    }
}

TEST(ToneTable, ClipsFindTheirTonesAndTheWavHoldsEveryNote) {
    std::vector<std::string> problems;
    const ToneTable table = ToneTable::FromJson(nlohmann::json::parse(R"({
        "default": {"notes": [440], "noteSeconds": 0.1},
        "tones": {"Click": {"notes": [1000, 0, 1000], "wave": "sine"}, "Bad": {"notes": [], "wave": "organ"}}
    })"),
                                                problems);
    // Both come from "Bad": its empty notes and its unknown wave. The 0 among Click's notes is
    // accepted and kept as a note.
    EXPECT_EQ(problems.size(), 2u);
    EXPECT_EQ(table.Find("Click").notes.size(), 3u);
    EXPECT_EQ(table.Find("Click").noteSeconds, 0.1f); // from the default
    EXPECT_EQ(table.Find("Missing").notes, std::vector<float>{440.0f});
    const std::vector<unsigned char> wav = engine::desktop::SynthesiseWav(table.Find("Click"), 8000);
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    // At 8000 samples a second a note of 0.1 s is 800 samples, so 3 * 800 * 2 = 4800 bytes follow
    // the 44-byte header, 4844 in all. The 0 note takes its full time like the others.
    EXPECT_EQ(wav.size(), 44u + 3u * 800u * 2u); // three notes of 0.1 s, 16 bits each

    const engine::Resources assets(engine::Resources::BuiltInRoot());
    const auto shipped = assets.LoadJson(ToneTable::kAssetPath);
    ASSERT_TRUE(shipped.has_value());
    // The two problems of the broken table are still in the vector and would fail the check below.
    problems.clear();
    ToneTable::FromJson(*shipped, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

} // namespace
