// The enemy templates and the location layouts: a bad number in their files is refused with an error
// naming the file and the field.

#include "enemies/EnemyLocationMultipliersContainerSo.h"
#include "enemies/EnemyTemplateLibrary.h"
#include "enemies/bosses/BossProjectileAssets.h"
#include "enemies/shared/LocationLayout.h"
#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/BadAssetFile.h"
#include "support/TempFolder.h"

using namespace vexium;

namespace {

// One value to spoil in a shipped file and the error expected for it. The pointer is a JSON
// pointer to the place, while field is the same place as the error spells it, such as waves[0] for
// /waves/0. The value is raw JSON text and not a number, because 1e309 is beyond a double and
// could not be held in one here.
struct Case {
    const char* pointer;
    const char* value;
    const char* field;
    const char* says;
};

// The one error line the load wrote.
std::string OnlyError(const engine::LogCapture& log) {
    std::string errors;
    int count = 0;
    for (const engine::LogLine& line : log.Lines()) {
        if (line.level == engine::LogLevel::Error) {
            errors += line.text;
            ++count;
        }
    }
    // With any other count the number is put in front, as in "(2 error lines) ...", so a failed
    // check that prints the result also shows how many errors there were.
    return count == 1 ? errors : "(" + std::to_string(count) + " error lines) " + errors;
}

TEST(EnemyDataFiles, ABadNumberInATemplateLeavesOnlyThatKindOutAndNamesTheField) {
    // Each value fails at a different stage. 1e72 is a valid double but no whole number that fits,
    // -1e309 overflows while the number is read, and 1e39 fits a double but is above the largest
    // float, about 3.4e38.
    const Case cases[] = {
        {"/stats/maxHP", "1e72", "stats.maxHP", "must be a whole number"},
        {"/stats/damage", "-1e309", "stats.damage", "number overflow"},
        {"/template/colliderRadius", "1e39", "template.colliderRadius", "fits a float"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pointer) + " = " + c.value);
        // A new folder for each case, so no spoiled file is left over for the next one.
        const test_support::TempFolder root;
        test_support::WriteAssetWithValue(root.Path(), "Enemies/Bluo", c.pointer, c.value);
        // Made after the file is written and before the load, so that it holds what the load says.
        const engine::LogCapture log(engine::LogCapture::Echo::Off, engine::LogLevel::Error);

        const EnemyTemplateLibrary library = EnemyTemplateLibrary::Load(engine::Resources(root.Path()));

        EXPECT_EQ(library.Find(EnemyType::Bluo), nullptr);
        EXPECT_TRUE(log.Contains("Enemies/Bluo.json"));
        // The file, the field and the reason must stand together on one line. Searching the whole
        // log for each would accept a field named in one error and a reason given in another. This
        // folder holds only the Bluo file, so the other kinds add errors of their own.
        bool named = false;
        for (const engine::LogLine& line : log.Lines()) {
            named = named || (line.text.find("Enemies/Bluo.json") != std::string::npos &&
                              line.text.find(c.field) != std::string::npos &&
                              line.text.find(c.says) != std::string::npos);
        }
        EXPECT_TRUE(named) << OnlyError(log);
    }
}

TEST(EnemyDataFiles, AnUnsoundLocationFileIsAnErrorNamingTheFileAndTheField) {
    const Case cases[] = {
        {"/waves/0/enemyConfigs/0/count", "1e72", "waves[0].enemyConfigs[0].count", "must be a whole number"},
        {"/center/1", "1e309", "center[1]", "number overflow"},
        {"/cameraHeight", "1e40", "cameraHeight", "fits a float"},
        // Without walls the location would have no inside and an endless box.
        {"/walls", "[]", "walls", "at least one wall"},
        {"/obstacles/0/size/0", "0", "obstacles[0].size", "above 0"},
    };
    // The five cases run on both locations, except the obstacle one on the second, which gives
    // nine loads.
    const char* const files[] = {"Locations/Estate", "Locations/TreasureHunter"};
    for (const char* const file : files) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(file) + c.pointer + " = " + c.value);
            if (std::string(file) == "Locations/TreasureHunter" &&
                std::string(c.pointer).starts_with("/obstacles")) {
                continue; // the arena is open ground
            }
            const test_support::TempFolder root;
            // The load needs all the layouts, so the shipped ones are copied first and then one is
            // spoiled. The order matters: copying afterwards would put the sound file back. With
            // the others intact, the one error line is about the changed value.
            for (const std::string& location : LocationLayouts::AssetPaths()) {
                test_support::CopyShippedAsset(root.Path(), location);
            }
            test_support::WriteAssetWithValue(root.Path(), file, c.pointer, c.value);
            const engine::LogCapture log(engine::LogCapture::Echo::Off);

            // One unsound location refuses the whole set, unlike the enemy templates, where the
            // library still loads without the kind.
            EXPECT_FALSE(LocationLayouts::Load(engine::Resources(root.Path())).has_value());

            // The log is captured without a level here, so it may hold other lines; OnlyError
            // picks out the errors.
            const std::string error = OnlyError(log);
            EXPECT_NE(error.find(std::string(file) + ".json"), std::string::npos) << error;
            EXPECT_NE(error.find(c.field), std::string::npos) << error;
            EXPECT_NE(error.find(c.says), std::string::npos) << error;
        }
    }
}

TEST(EnemyDataFiles, ABadMultiplierIsAnErrorNamingTheFileAndTheField) {
    // The first value is too large even for a double and fails while being read. The second is a
    // valid double but below the lowest float, about -3.4e38, and so fails at the later check.
    const Case cases[] = {
        {"/locationsMultipliers/1/hpMultiplier", "1e309", "locationsMultipliers[1].hpMultiplier",
         "number overflow"},
        {"/locationsMultipliers/2/goldMultiplier", "-1e39", "locationsMultipliers[2].goldMultiplier",
         "fits a float"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pointer) + " = " + c.value);
        const test_support::TempFolder root;
        test_support::WriteAssetWithValue(root.Path(), "Enemies/LocationMultipliers", c.pointer, c.value);
        const engine::LogCapture log(engine::LogCapture::Echo::Off);

        // The result is empty as a whole: a single bad multiplier leaves no container, not one
        // with an entry missing.
        EXPECT_FALSE(EnemyLocationMultipliersContainerSo::Load(engine::Resources(root.Path())).has_value());

        const std::string error = OnlyError(log);
        EXPECT_NE(error.find("Enemies/LocationMultipliers.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

// The shipped data file of `kind`, changed by `edit`, written under `root`.
template <class Edit>
void WriteEditedEnemyFile(const std::filesystem::path& root, const std::string& kind, Edit edit) {
    // For changes that a value at a pointer can't express, such as removing a key or a whole
    // section. The kind must name a shipped file, since the loaded document is dereferenced
    // straight away. The edit works on a copy, so the shipped file stays as it is.
    const std::string path = "Enemies/" + kind;
    nlohmann::json document = *engine::Resources(engine::Resources::BuiltInRoot()).LoadJson(path);
    edit(document);
    const std::filesystem::path file = root / engine::Resources::JsonFileOf(path);
    // Opening a file for writing does not create its folders, so Enemies has to exist first.
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the caller loads it.
    std::ofstream(file, std::ios::binary) << document.dump(2);
}

TEST(EnemyDataFiles, AKindsOwnAttackMustBeThereUnsoundNowhereAndOnlyOnItsOwnKinds) {
    const struct {
        const char* kind;
        EnemyType type;
        // A plain function pointer, which the lambdas below convert to because they capture
        // nothing.
        void (*edit)(nlohmann::json&);
        const char* says;
    } cases[] = {
        {"Corpo", EnemyType::Corpo, [](nlohmann::json& d) { d["corpo"]["spinRange"] = -1.0; },
         "corpo.spinRange"},
        {"EliteCharger", EnemyType::EliteCharger,
         [](nlohmann::json& d) { d["charger"].erase("chargeCooldown"); },
         "charger: has no \"chargeCooldown\""},
        {"Bobby", EnemyType::Bobby, [](nlohmann::json& d) { d["bobby"]["explosionDamage"] = 2.5; },
         "bobby.explosionDamage"},
        {"MagnetEliteCorpo", EnemyType::MagnetEliteCorpo, [](nlohmann::json& d) { d.erase("corpo"); },
         "\"corpo\""},
        // A Bluo given a Corpo's spin would spin nothing: the slip is the file's.
        {"Bluo", EnemyType::Bluo,
         [](nlohmann::json& d) { d["corpo"] = nlohmann::json::parse(R"({"spinSpeed": 1})"); },
         "corpo: this kind has no such attack"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const test_support::TempFolder root;
        // Only this kind's file goes into the folder, so a null result below concerns the edited
        // file and no other.
        WriteEditedEnemyFile(root.Path(), c.kind, c.edit);
        const engine::LogCapture log(engine::LogCapture::Echo::Off, engine::LogLevel::Error);

        const EnemyTemplateLibrary library = EnemyTemplateLibrary::Load(engine::Resources(root.Path()));

        EXPECT_EQ(library.Find(c.type), nullptr);
        // The only other kinds' files are missing from this folder.
        std::string error;
        // Keeps just the errors that name this kind's file, as the log also has one for each file
        // that is not there. What is left must contain the expected reason.
        for (const engine::LogLine& line : log.Lines()) {
            if (line.text.find("Enemies/" + std::string(c.kind) + ".json") != std::string::npos) {
                error += line.text;
            }
        }
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

} // namespace

namespace {

// Like Case, but with the file and the kind as well, because here the cases spoil the files of
// different bosses.
struct KindCase {
    const char* file;
    EnemyType kind;
    const char* pointer;
    const char* value;
    const char* field;
    const char* says;
};

TEST(EnemyDataFiles, AnUnsoundSectionOfABossOwnAttackLeavesThatBossOutAndNamesTheField) {
    // The values are raw JSON, so text carries its own quotes: "\"Pebble\"" becomes a string that
    // is no known landing and "[]" an empty list. A width of 0 for the tentacle range and a tail
    // attack rate of 0 are at the limit itself, which must already be refused.
    const KindCase cases[] = {
        {"Enemies/BossVasiliy", EnemyType::BossVasiliy, "/vasiliy/landing", "\"Pebble\"", "vasiliy.landing",
         "is none of"},
        {"Enemies/BossChimera", EnemyType::BossChimera, "/himera/attackPositions", "[]",
         "himera.attackPositions", "at least one place"},
        {"Enemies/Tentaticlus", EnemyType::Tentaticlus, "/tentaticlus/tentacleRange/x", "0",
         "tentaticlus.tentacleRange", "wider and higher"},
        {"Enemies/Tentaticlus", EnemyType::Tentaticlus, "/tentaticlus/limbs/tailAttackRate", "0",
         "tentaticlus.limbs.tailAttackRate", "more than 0"},
        // A boss that walks would leave its limbs, its catapult or its attack positions behind.
        {"Enemies/MiniBossHimera", EnemyType::MiniBossHimera, "/template/movement", "\"Chase\"", "template",
         "movement \"None\""},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + c.pointer + " = " + c.value);
        const test_support::TempFolder root;
        test_support::WriteAssetWithValue(root.Path(), c.file, c.pointer, c.value);
        // The bosses' projectile file is put beside the spoiled one as shipped, so the changed
        // value is the only unsound thing in the folder's two files.
        test_support::CopyShippedAsset(root.Path(), "Enemies/BossProjectiles");
        const engine::LogCapture log(engine::LogCapture::Echo::Off, engine::LogLevel::Error);

        const EnemyTemplateLibrary library = EnemyTemplateLibrary::Load(engine::Resources(root.Path()));

        EXPECT_EQ(library.Find(c.kind), nullptr);
        // Here too one line must name the file, the field and the reason, since the kinds without
        // a file in this folder fill the log with errors of their own.
        bool named = false;
        for (const engine::LogLine& line : log.Lines()) {
            named = named || (line.text.find(std::string(c.file) + ".json") != std::string::npos &&
                              line.text.find(c.field) != std::string::npos &&
                              line.text.find(c.says) != std::string::npos);
        }
        EXPECT_TRUE(named);
    }
}

TEST(EnemyDataFiles, AnUnsoundBossProjectileFileLeavesTheBossesUnarmedAndNamesTheField) {
    // The flight of 0.01 s is above zero and still refused, because it is shorter than the 0.05 s
    // in which the boulder can hurt. The attack cooldown is refused at 0 itself, and the bounce
    // amount at -1.
    const Case cases[] = {
        {"/boulders/Vasiliy/maxNrProjectiles", "0", "boulders.Vasiliy.maxNrProjectiles",
         "at least one boulder"},
        {"/boulders/MiniVasiliy/projectileEase", "\"Wobbly\"", "boulders.MiniVasiliy.projectileEase",
         "no ease"},
        // The last 0.05 s of a flight are the boulder's only moment to hurt.
        {"/boulders/Vasiliy/projectileFlyingTime", "0.01", "boulders.Vasiliy.projectileFlyingTime",
         "at least 0.05"},
        {"/bouncing/Himera/attackCooldown", "0", "bouncing.Himera.attackCooldown", "above 0"},
        {"/bouncing/Tentaticlus/bounceAmount", "-1", "bouncing.Tentaticlus.bounceAmount", "fewer than none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pointer) + " = " + c.value);
        const test_support::TempFolder root;
        test_support::WriteAssetWithValue(root.Path(), "Enemies/BossProjectiles", c.pointer, c.value);
        const engine::LogCapture log(engine::LogCapture::Echo::Off, engine::LogLevel::Error);

        // One bad entry refuses the whole file: a fault in a boulder also takes away the bouncing
        // projectiles, and the other way round.
        EXPECT_FALSE(BossProjectileAssets::Load(engine::Resources(root.Path())).has_value());
        // This load reads a single file, so it is enough to look for the file, the field and the
        // reason one by one in the log.
        EXPECT_TRUE(log.Contains("Enemies/BossProjectiles.json"));
        EXPECT_TRUE(log.Contains(c.field)) << OnlyError(log);
        EXPECT_TRUE(log.Contains(c.says)) << OnlyError(log);
    }
}

} // namespace
