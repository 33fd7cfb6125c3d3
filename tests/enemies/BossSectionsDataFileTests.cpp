// The sections that tune the bosses with attacks of their own: the shipped files load, and an
// unsound section is refused naming its field.

#include "core/utilities/EnumExtensions.h"
#include "enemies/EnemyTemplateLibrary.h"
#include "enemies/bosses/BillyBossStatsSO.h"
#include "enemies/bosses/JellyBossStatsSO.h"
#include "engine/persist/Resources.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

using namespace vexium;

namespace {

// Reads the kind's data file from the built-in assets root, where the library in the test below is
// loaded from too. A failed read marks the test as failed through EXPECT, since ASSERT cannot be
// used in a function that returns a value, and the empty object lets the caller carry on.
nlohmann::json Shipped(EnemyType type) {
    const engine::Resources assets(engine::Resources::BuiltInRoot());
    const engine::JsonParseResult read =
        assets.ReadJson(std::string(EnemyTemplateLibrary::kAssetFolder) + EnumExtensions::NameOf(type));
    EXPECT_TRUE(read.Ok()) << read.error;
    return read.Ok() ? *read.json : nlohmann::json::object();
}

// The error the kind's file gives with `value` at `pointer`, or "" when it loads.
std::string ErrorWith(EnemyType type, const char* pointer, const nlohmann::json& value) {
    // Read afresh on each call, so a value spoiled for one case cannot carry over into the next.
    nlohmann::json json = Shipped(type);
    // Writing through a JSON pointer replaces a value that stands there and adds a member that
    // does not: "/billy" on the Jelly boss's file puts a second boss section beside its own.
    json[nlohmann::json::json_pointer(pointer)] = value;
    try {
        // The template is thrown away, as what counts here is whether parsing throws and what the
        // exception says.
        EnemyTemplateLibrary::FromJson(json, type);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

TEST(BossSections, TheShippedBossesLoadWithTheirTuning) {
    const engine::Resources assets(engine::Resources::BuiltInRoot());
    const EnemyTemplateLibrary library = EnemyTemplateLibrary::Load(assets);
    // Both Billy kinds are tuned by the same type of section, so each must come out with
    // billyStats filled in.
    for (const EnemyType type : {EnemyType::BossBilly, EnemyType::MiniBossBilly}) {
        const EnemyTemplate* const found = library.Find(type);
        ASSERT_NE(found, nullptr) << EnumExtensions::NameOf(type);
        EXPECT_NE(found->billyStats, nullptr);
    }
    const EnemyTemplate* const dicker = library.Find(EnemyType::BossDicker);
    ASSERT_NE(dicker, nullptr);
    EXPECT_NE(dicker->dickerStats, nullptr);
    const EnemyTemplate* const mass = library.Find(EnemyType::MassBoss);
    ASSERT_NE(mass, nullptr);
    EXPECT_NE(mass->massStats, nullptr);
    const EnemyTemplate* const jelly = library.Find(EnemyType::JellyBoss);
    ASSERT_NE(jelly, nullptr);
    // Asserted, not expected, because the next line reads through the pointer.
    ASSERT_NE(jelly->jellyStats, nullptr);
    EXPECT_EQ(jelly->jellyStats->enemyTypes.size(), JellyBossStatsSO::QuarterCount);
}

TEST(BossSections, AnUnsoundSectionIsRefusedNamingItsField) {
    struct Case {
        EnemyType type;
        const char* pointer;
        nlohmann::json value;
        const char* field;
        const char* says;
    };
    // Each row changes one value in an otherwise shipped file. The two shieldDuration rows reach
    // two separate limits: 0.5 falls under the 1 s minimum, while 12.0 passes that and is refused
    // against spawnCooldown.
    const Case cases[] = {
        {EnemyType::BossBilly, "/billy/jumpEase", "Bouncy", "billy.jumpEase", "unknown ease"},
        {EnemyType::BossBilly, "/billy/spinRadius", -1.0, "billy.spinRadius", "0 or more"},
        {EnemyType::BossBilly, "/billy/spinDamage", 1.5, "billy.spinDamage", "whole number"},
        {EnemyType::BossDicker, "/dicker/idleTimeHigh", 0.1, "dicker.idleTimeHigh", "below idleTimeLow"},
        {EnemyType::BossDicker, "/dicker/maxDistanceFromPlayer", 1.0, "dicker.maxDistanceFromPlayer",
         "below minDistanceFromPlayer"},
        {EnemyType::MassBoss, "/mass/chargeZoneRadius", 0.0, "mass.chargeZoneRadius", "above 0"},
        {EnemyType::MassBoss, "/mass/jumpEase", "Unset", "mass.jumpEase", "unknown ease"},
        {EnemyType::JellyBoss, "/jelly/shieldDuration", 0.5, "jelly.shieldDuration", "1 s or more"},
        {EnemyType::JellyBoss, "/jelly/shieldDuration", 12.0, "jelly.shieldDuration", "spawnCooldown"},
        {EnemyType::JellyBoss, "/jelly/enemyTypes", nlohmann::json::array({{{"type", "Bluo"}}}),
         "jelly.enemyTypes", "one per health quarter"},
        {EnemyType::JellyBoss, "/jelly/enemyTypes/2/type", "Nobody", "jelly.enemyTypes[2].type", ""},
        {EnemyType::JellyBoss, "/jelly/spawnPoints/1", nlohmann::json::array({1.0}), "jelly.spawnPoints[1]",
         "[x, y]"},
        {EnemyType::JellyBoss, "/billy", Shipped(EnemyType::BossBilly)["billy"], "billy", "one boss section"},
        {EnemyType::Bluo, "/billy", Shipped(EnemyType::BossBilly)["billy"], "billy", "only a boss"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        const std::string error = ErrorWith(c.type, c.pointer, c.value);
        // The message has to hold both the field and the reason, so a file refused over some other
        // value does not pass for this case.
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

} // namespace
