// Every data file under assets/ has a loader that checks its fields (the one the asset fuzz target
// feeds arbitrary text), and each loader takes the shipped file as it is.

#include "core/input/VexiumInputActions.h"
#include "engine/persist/Resources.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/Log.h"
#include "fuzz/AssetLoaderTable.h"
#include "support/BadAssetFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// The desktop front end's own tables, read and checked there (tests/desktop), and fuzzed with the rest.
const std::set<std::string> kDesktopTables = {"Looks/Looks", "Audio/Tones"};

// Walks the built-in asset root and sends each regular file down one of four paths: a .txt must
// parse as an input script, the input-actions JSON must pass its own check, a desktop table is
// skipped, and any other JSON must be accepted by the loader found for its name. A failed ASSERT
// ends the whole walk, so files after it go untested, while EXPECT and ADD_FAILURE let it go on.
TEST(DataFileLoaders, EveryShippedDataFileHasALoaderThatTakesIt) {
    // Opened before the first asset is read, so the check on its lines at the end covers
    // everything the loaders log.
    const engine::LogCapture log(engine::LogCapture::Echo::Off, engine::LogLevel::Warning);
    const std::filesystem::path root = engine::Resources::BuiltInRoot();
    const engine::Resources assets(root);
    // Holds loader addresses, so an entry that serves many files counts once and the size can be
    // compared with the table's.
    std::set<const asset_fuzz::AssetLoader*> used;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        ++files;
        const std::filesystem::path relative = std::filesystem::relative(entry.path(), root);
        // The generic form has forward slashes on every platform, as the names it is compared with
        // have.
        std::string name = relative.generic_string();
        SCOPED_TRACE(name);
        if (relative.extension() == ".txt") {
            const std::optional<std::string> script = assets.LoadText(name);
            ASSERT_TRUE(script.has_value());
            EXPECT_TRUE(engine::InputScript::Parse(*script).Ok());
            continue;
        }
        ASSERT_EQ(relative.extension(), ".json") << "a data file of a kind nothing reads";
        if (name == vexium::VexiumInputActions::kAssetPath) {
            // The check answers with its complaint as text, so an empty string means the file was
            // accepted.
            EXPECT_EQ(vexium::VexiumInputActions::CheckAsset(*assets.LoadText(name)), "");
            continue;
        }
        // The table and ReadJson take names without the extension: "Enemies/Bluo.json" becomes
        // "Enemies/Bluo". The cut has to follow the .json assertion, and the comparison with
        // kAssetPath, which is made on the full name.
        name.resize(name.size() - std::string(".json").size());
        if (kDesktopTables.contains(name)) {
            continue;
        }
        const asset_fuzz::AssetLoader* const loader = asset_fuzz::LoaderOf(name);
        ASSERT_NE(loader, nullptr) << "no loader reads it";
        used.insert(loader);
        const engine::JsonParseResult read = assets.ReadJson(name);
        ASSERT_TRUE(read.Ok()) << read.error;
        // A loader refuses by throwing. Catching it here records the failure under this file's
        // trace and lets the walk reach the remaining files.
        try {
            loader->load(*read.json, relative.stem().string());
        } catch (const std::exception& error) {
            ADD_FAILURE() << "refused: " << error.what();
        }
    }
    // Guards against passing on nothing: with an empty or wrong root the loop would check few
    // files or none.
    EXPECT_GT(files, 100);
    // The opposite direction of the loop: a table entry that no file led to leaves the set smaller
    // than the table.
    EXPECT_EQ(used.size(), asset_fuzz::AssetLoaders().size())
        << "an entry of the table reads no shipped file";
    // The message is evaluated only when the check fails, which means there is a line, so front()
    // is not called on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

// A value outside what it can mean is refused by the loader, which names the field and its range,
// as a value of the wrong type is; the file's owner then logs the file and takes its defaults.
TEST(DataFileLoaders, ANumberOutsideItsUseIsRefusedNamingTheField) {
    // The pointer is a JSON pointer to the field to overwrite, the value is raw JSON text, and
    // says is a fragment the error must contain. The variant is the loader's second argument,
    // empty for tables that stand alone.
    struct Case {
        const char* file;
        const char* variant;
        const char* pointer;
        const char* value;
        const char* says;
    };
    // Pointers and messages spell paths differently: /waves/0/enemyConfigs/0/count is reported as
    // waves[0].enemyConfigs[0].count.
    const Case cases[] = {
        {"Enemies/Bluo", "Bluo", "/stats/maxHP", "0", "stats.maxHP: must be from 1"},
        {"Enemies/Bluo", "Bluo", "/stats/moveSpeed", "-1.2", "stats.moveSpeed: must be from 0"},
        {"Enemies/Bluo", "Bluo", "/stats/attackSpeed", "0", "stats.attackSpeed: must be from 0.01"},
        {"Enemies/Bluo", "Bluo", "/stats/damage", "-30", "stats.damage: must be from 0"},
        {"Data/HeroStats", "", "/maxHP", "0", "maxHP: must be from 1"},
        {"Data/HeroStats", "", "/regenRate", "0", "regenRate: must be from 0.01"},
        {"Data/HeroStats", "", "/dodgeChance", "250", "dodgeChance: must be from 0 to 100"},
        {"Weapons/Pistol", "Pistol", "/attackDamage", "-12", "attackDamage: must be from 1"},
        {"Weapons/Pistol", "Pistol", "/rpm", "0", "rpm: must be from 0.01"},
        {"Weapons/Pistol", "Pistol", "/clipSize", "1000000", "clipSize: must be from 1 to 10000"},
        {"Weapons/Lopata", "Lopata", "/melee/sweepDegrees", "720",
         "melee.sweepDegrees: must be from 0 to 360"},
        {"Locations/Labs", "Labs", "/waves/0/enemyConfigs/0/count", "0",
         "waves[0].enemyConfigs[0].count: must be from 1"},
        {"Locations/Labs", "Labs", "/waves/0/secondsBetweenSpawnEnemies", "-1", "must be from 0 to 600"},
        {"Locations/Swamp", "Swamp", "/slowZones/0/slowFactor", "100", "less than 100 %"},
        {"Loot/Chest", "", "/spawnInterval", "0", "spawnInterval: must be from 1 to 3600"},
        {"Data/EnemySpawnSystem", "", "/maxDivision", "1000", "maxDivision: must be from 0 to 10"},
        {"Enemies/RaycastNavigation", "", "/config/raysCount", "0", "config.raysCount: must be from 1"},
        {"Data/TasksTables", "", "/persistentDailyTasks/0/RequiredTarget", "0",
         "persistentDailyTasks[0].RequiredTarget: must be from 1"},
        {"Data/Hud", "", "/treasureHunterReviveSeconds", "-5", "treasureHunterReviveSeconds: must be from 1"},
        {"Settings/StoreSettings", "", "/gachaPrices/lab", "-100", "gachaPrices.lab: must be from 0"},
        {"Data/Augments", "", "/augments/0/maxLevel", "0", "augments[0].maxLevel: must be from 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.pointer + " = " + c.value);
        // A fresh folder for each case keeps one altered file from being seen by the next. It is
        // declared before the Resources that read it, so it is destroyed after them.
        const test_support::TempFolder root;
        test_support::WriteAssetWithValue(root.Path(), c.file, c.pointer, c.value);
        const engine::Resources assets(root.Path());
        const engine::JsonParseResult read = assets.ReadJson(c.file);
        // The altered file must still parse, so that the refusal comes from the loader's field
        // check and not from the JSON reader.
        ASSERT_TRUE(read.Ok()) << read.error;
        const asset_fuzz::AssetLoader* const loader = asset_fuzz::LoaderOf(c.file);
        ASSERT_NE(loader, nullptr);
        try {
            loader->load(*read.json, c.variant);
            ADD_FAILURE() << "taken";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
}

// The fuzz target picks its loader by a seed's first byte, so a loader added or moved in the table
// leaves the seeds after it fuzzing the wrong loader unless they are renumbered with it.
TEST(DataFileLoaders, EveryLoaderOfAFileHasASeedThatPicksIt) {
    const std::filesystem::path seeds =
        engine::Resources::BuiltInRoot().parent_path() / "tests" / "fuzz" / "corpus" / "asset_loaders";
    ASSERT_TRUE(std::filesystem::is_directory(seeds)) << seeds;
    const std::vector<asset_fuzz::AssetLoader>& loaders = asset_fuzz::AssetLoaders();
    for (std::size_t index = 0; index < loaders.size(); ++index) {
        const std::string file(loaders[index].file);
        // An entry ending in a slash names a folder, which gives no file stem to build a seed name
        // from. It still takes up an index, so the numbers of later seeds count it.
        if (file.ends_with('/')) {
            continue;
        }
        const std::string stem = file.substr(file.rfind('/') + 1);
        // Pads to two digits: index 7 for "Data/Hud" looks for "07-Hud.json", index 12 starts with
        // "12-".
        const std::string number = (index < 10 ? "0" : "") + std::to_string(index);
        const std::filesystem::path seed = seeds / (number + "-" + stem + ".json");
        // Binary mode keeps the first byte as stored; text mode on some platforms alters values
        // such as 13 or 26, which are also valid indexes. An empty seed yields end-of-file, which
        // is negative and matches no index.
        std::ifstream in(seed, std::ios::binary);
        ASSERT_TRUE(in.good()) << "no seed " << seed.filename() << " for " << file;
        EXPECT_EQ(in.get(), static_cast<int>(index)) << seed.filename() << " picks another loader";
    }
}

} // namespace
