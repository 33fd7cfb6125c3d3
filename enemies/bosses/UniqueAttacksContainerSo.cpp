/*
 * Reads one boss's attack file into a dictionary keyed by attack type. A malformed field ends the
 * load with an exception, while a readable entry that could not be used is logged with its path
 * and skipped, so the other entries still load.
 */
#include "enemies/bosses/UniqueAttacksContainerSo.h"

#include "core/utilities/EnumExtensions.h"
#include "core/utilities/JsonEnumField.h"
#include "engine/persist/JsonValue.h"
#include "engine/platform/Log.h"

#include <string>
#include <utility>

namespace vexium {

UniqueAttacksContainerSo UniqueAttacksContainerSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    const BossType bossType = JsonEnumField<BossType>(root["bossType"]);
    StatsDictionary attacks;
    for (const engine::JsonValue& entry : root["uniqueAttacks"].Elements()) {
        const UniqueAttackType key = JsonEnumField<UniqueAttackType>(entry["key"]);
        const engine::JsonValue fields = entry["stats"];
        UniqueAttackStatsSo stats;
        stats.uniqueAttackType = JsonEnumField<UniqueAttackType>(fields["uniqueAttackType"]);
        stats.attackRangeType = JsonEnumField<AttackRangeType>(fields["attackRangeType"]);
        stats.minAttackCooldown = fields["minAttackCooldown"].FloatIn(0.0f, 600.0f);
        // The minimum just read is the lower limit here, so it has to be read first: with a
        // minimum of 2, a maximum of 1.5 is refused and a maximum of 2 is allowed.
        stats.maxAttackCooldown = fields["maxAttackCooldown"].FloatIn(stats.minAttackCooldown, 600.0f);
        const std::string where = entry.Path();
        if (key != stats.uniqueAttackType) {
            engine::Log::Error("Unique attacks: " + where + " is filed under " + EnumExtensions::NameOf(key) +
                               " but describes " + EnumExtensions::NameOf(stats.uniqueAttackType) +
                               "; left out");
            continue;
        }
        // The check above has already made the key and the described type equal, so testing the
        // key covers both.
        if (key == UniqueAttackType::None) {
            engine::Log::Error("Unique attacks: " + where + " describes no attack; left out");
            continue;
        }
        // The first entry of a type wins, whatever the later one holds.
        if (attacks.ContainsKey(key)) {
            engine::Log::Error("Unique attacks: " + where + " files " + EnumExtensions::NameOf(key) +
                               " a second time; left out");
            continue;
        }
        attacks.Add(key, std::make_shared<const UniqueAttackStatsSo>(stats));
    }
    return UniqueAttacksContainerSo(bossType, std::move(attacks));
}

} // namespace vexium
