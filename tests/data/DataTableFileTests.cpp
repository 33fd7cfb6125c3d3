// The player-data tables read from the game's data files refuse a bad number with an error that
// names the file and the field, instead of wrapping it or converting it out of range.

#include "data/ItemPictureTables.h"
#include "data/augments/AugmentDataTable.h"
#include "data/evolve/LevelTreeConfigSO.h"
#include "data/hub/EconomySO.h"
#include "data/locations/ChapterChestSO.h"
#include "data/tasks/DailyWeeklyTaskTables.h"
#include "data/weapons/WeaponDataTable.h"
#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "support/BadAssetFile.h"
#include "support/TempFolder.h"

using namespace vexium;

namespace {

// Pairs a data file, named as the cases name it, with the call that reads it. Each call turns its
// loader's own result into one yes or no, so both tests can treat the tables alike.
struct Loader {
    const char* file;
    // Whether the loader took the file.
    std::function<bool(const engine::Resources&)> load;
};

// The list is built at the first call and lives until the program ends, so the references that
// LoaderOf returns into it stay valid. A new data file needs a row here before a Case can name it.
const std::vector<Loader>& Loaders() {
    static const std::vector<Loader> loaders = {
        {"Data/Weapons",
         [](const engine::Resources& assets) { return WeaponDataTable::Load(assets).has_value(); }},
        {"Data/Augments",
         [](const engine::Resources& assets) { return AugmentDataTable::Load(assets).has_value(); }},
        {"Data/EvolveTree",
         [](const engine::Resources& assets) { return LevelTreeConfigSO::Load(assets).has_value(); }},
        {"Data/TasksTables",
         [](const engine::Resources& assets) {
             // This loader returns the tables themselves and not an optional, so an empty daily
             // list is what counts as a refusal here.
             return !DailyWeeklyTaskTables::Load(assets).possibleDailyTasks.empty();
         }},
        {"Data/Economy", [](const engine::Resources& assets) { return EconomySO::Load(assets).has_value(); }},
        {"Data/ItemPictures",
         [](const engine::Resources& assets) { return ItemPictureTables::Load(assets).has_value(); }},
        {"Data/ChapterChests",
         [](const engine::Resources& assets) { return ChapterChestSO::Load(assets, 9).has_value(); }},
    };
    return loaders;
}

const Loader& LoaderOf(const std::string& file) {
    for (const Loader& loader : Loaders()) {
        // One side is a std::string, so this compares the characters and not the pointers.
        if (loader.file == file) {
            return loader;
        }
    }
    // A file name with a typing error in a Case ends the test with this exception instead of
    // passing unnoticed.
    throw std::invalid_argument(file);
}

TEST(DataTableFiles, TheShippedFilesLoad) {
    // Capturing starts before the assets are opened, so a complaint raised while opening them
    // counts as well as one raised while loading.
    const engine::LogCapture log(engine::LogCapture::Echo::Off, engine::LogLevel::Warning);
    const engine::Resources assets(engine::Resources::BuiltInRoot());
    for (const Loader& loader : Loaders()) {
        EXPECT_TRUE(loader.load(assets)) << loader.file;
    }
    // A file that loads but draws a complaint on the way still fails here.
    EXPECT_TRUE(log.Lines().empty());
}

// A shipped file with one value replaced, and what the error must name.
struct Case {
    // Path below the asset root without its extension; it must equal a Loader's file.
    const char* file;
    // Place of the replaced value as a JSON pointer, with list positions counted from 0.
    const char* pointer;
    // Replacement spelled as JSON, so a text brings its own quotes and [] empties a whole list.
    const char* value;
    // The same place as the error spells it: /weapons/2/level becomes weapons[2].level.
    const char* field;
    const char* says;
};

// Taking the array by reference lets the compiler deduce N; a plain pointer would lose the length
// and the loop below would not compile.
template <std::size_t N> void ExpectEachRefused(const Case (&cases)[N]) {
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.pointer + " = " + c.value);
        // Each case gets its own folder, so one spoiled file can't affect the next case. It is
        // declared before the assets that read from it and therefore outlives them.
        const test_support::TempFolder root;
        test_support::WriteAssetWithValue(root.Path(), c.file, c.pointer, c.value);
        const engine::Resources assets(root.Path());
        const engine::LogCapture log(engine::LogCapture::Echo::Off);

        EXPECT_FALSE(LoaderOf(c.file).load(assets));

        // Exactly one line is allowed, so a loader that reports the same bad value twice fails
        // too. ASSERT is needed because front() on an empty list is undefined; it also leaves the
        // helper, so later cases don't run.
        ASSERT_EQ(log.Lines().size(), 1U);
        const engine::LogLine line = log.Lines().front();
        EXPECT_EQ(line.level, engine::LogLevel::Error);
        EXPECT_NE(line.text.find(std::string(c.file) + ".json"), std::string::npos) << line.text;
        EXPECT_NE(line.text.find(c.field), std::string::npos) << line.text;
        EXPECT_NE(line.text.find(c.says), std::string::npos) << line.text;
    }
}

TEST(DataTableFiles, ABadNumberIsAnErrorNamingTheFileAndTheField) {
    // The values step through the limits. 1e309 is beyond a double, whose largest value is about
    // 1.8e308; 1e72 fits a double but no int; 2147483648 is one more than the largest 32-bit int;
    // 2.5 has a fraction. 1e300 is a valid double but far above a float's 3.4e38 or so.
    const Case cases[] = {
        {"Data/Weapons", "/weapons/2/level", "1e309", "weapons[2].level", "number overflow"},
        {"Data/Weapons", "/weapons/2/level", "1e72", "weapons[2].level", "must be a whole number"},
        {"Data/Weapons", "/weapons/2/level", "2147483648", "weapons[2].level", "must be a whole number"},
        {"Data/Weapons", "/weapons/2/level", "2.5", "weapons[2].level", "must be a whole number"},
        {"Data/Weapons", "/statBadge/rules/1/maxStatLevel", "-1e72", "statBadge.rules[1].maxStatLevel",
         "must be a whole number"},
        {"Data/Augments", "/augments/3/maxLevel", "1e72", "augments[3].maxLevel", "must be a whole number"},
        {"Data/Augments", "/augments/0/stats/0/baseValue", "1e309", "augments[0].stats[0].baseValue",
         "number overflow"},
        {"Data/Augments", "/augments/0/stats/0/baseValue", "1e300", "augments[0].stats[0].baseValue",
         "fits a float"},
        {"Data/EvolveTree", "/statsMultipliers/1/multiplier", "1e72", "statsMultipliers[1].multiplier",
         "must be a whole number"},
        {"Data/TasksTables", "/possibleDailyTasks/0/XpReward", "-1e309", "possibleDailyTasks[0].XpReward",
         "number overflow"},
        {"Data/TasksTables", "/possibleDailyTasks/0/RequiredTarget", "\"ten\"",
         "possibleDailyTasks[0].RequiredTarget", "not a text"},
    };
    ExpectEachRefused(cases);
}

TEST(DataTableFiles, ANumberOutsideItsUseIsRefusedNamingTheFileAndTheField) {
    // These values parse well and have the right kind, but break a rule of the table. The chapter
    // chests are loaded with 9 as the second argument, so chapters 10 and 0 lie just outside both
    // ends. Empty lists, a type that has its picture already and an unknown type name are refused
    // in the same way.
    const Case cases[] = {
        {"Data/EvolveTree", "/statsMultipliers/1/multiplier", "-5", "statsMultipliers[1].multiplier",
         "must be from 0 to 100"},
        {"Data/EvolveTree", "/advancedStatsMultipliers/0/multiplier", "250",
         "advancedStatsMultipliers[0].multiplier", "must be from 0 to 100"},
        {"Data/Economy", "/weaponEvolveCoinsPriceMultiplier", "0", "weaponEvolveCoinsPriceMultiplier",
         "must be from 1"},
        {"Data/Economy", "/augmentEvolveCoinsPriceMultiplier", "-60", "augmentEvolveCoinsPriceMultiplier",
         "must be from 1"},
        {"Data/ChapterChests", "/chapterChestItems/2/chapterNumber", "10",
         "chapterChestItems[2].chapterNumber", "there is no chapter 10"},
        {"Data/ChapterChests", "/chapterChestItems/0/chapterNumber", "0",
         "chapterChestItems[0].chapterNumber", "there is no chapter 0"},
        {"Data/ChapterChests", "/chapterChestItems/0/amountToKill", "0", "chapterChestItems[0].amountToKill",
         "must be from 1"},
        {"Data/ChapterChests", "/chapterChestItems/0/reward/0/amount", "-150",
         "chapterChestItems[0].reward[0].amount", "must be from 1"},
        {"Data/ChapterChests", "/chapterChestItems", "[]", "chapterChestItems", "at least one chest"},
        {"Data/ItemPictures", "/augmentClassSprites", "[]", "augmentClassSprites",
         "every augment class needs a picture"},
        {"Data/ItemPictures", "/weaponSprites/1/type", "\"Pistol\"", "weaponSprites[1].type",
         "has a picture already"},
        {"Data/ItemPictures", "/weaponSprites/0/image", "\"\"", "weaponSprites[0].image",
         "needs a sprite id"},
        {"Data/ItemPictures", "/weaponStatIcons/2/type", "\"Sideways\"", "weaponStatIcons[2].type",
         "Sideways"},
    };
    ExpectEachRefused(cases);
}

} // namespace
