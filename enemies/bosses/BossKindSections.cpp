/*
 * Parses the optional boss section of an enemy kind into the matching stats pointer of its
 * template. The template's boss flags must be filled in before Read is called, since they decide
 * whether a section is allowed.
 */
#include "enemies/bosses/BossKindSections.h"

#include "enemies/bosses/BillyBossStatsSO.h"
#include "enemies/bosses/DickerBossStatsSO.h"
#include "enemies/bosses/JellyBossStatsSO.h"
#include "enemies/bosses/MassBossStatsSO.h"
#include "engine/persist/JsonValue.h"

#include <memory>

namespace vexium {

void BossKindSections::Read(const nlohmann::json& json, EnemyTemplate& parsed) {
    const engine::JsonValue root(json);
    int sections = 0;
    // Counts only the sections found. With both "mass" and "jelly" present, mass raises the count
    // to 1 and jelly to 2, so the failure is reported on jelly; the order is that of the calls
    // below, not of the file. An absent section leaves its pointer untouched.
    const auto section = [&](const char* key) {
        const bool found = root.Contains(key);
        if (found) {
            if (!parsed.isBoss && !parsed.isMiniBoss) {
                root[key].Fail("only a boss or a mini-boss attacks by its own section");
            }
            if (++sections > 1) {
                root[key].Fail("a kind has one boss section at most");
            }
        }
        return found;
    };
    if (section("mass")) {
        parsed.massStats = std::make_shared<const MassBossStatsSO>(MassBossStatsSO::FromJson(root["mass"]));
    }
    if (section("jelly")) {
        parsed.jellyStats =
            std::make_shared<const JellyBossStatsSO>(JellyBossStatsSO::FromJson(root["jelly"]));
    }
    if (section("dicker")) {
        parsed.dickerStats =
            std::make_shared<const DickerBossStatsSO>(DickerBossStatsSO::FromJson(root["dicker"]));
    }
    if (section("billy")) {
        parsed.billyStats =
            std::make_shared<const BillyBossStatsSO>(BillyBossStatsSO::FromJson(root["billy"]));
    }
}

} // namespace vexium
