/*
 * Reads both puddles' tuning from one file and puts each section through the same checks. The
 * first bad field throws, and Load then falls back to default stats for the pair.
 */
#include "enemies/PuddleStats.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"
#include "engine/persist/Resources.h"

#include <string>

namespace vexium {

namespace {

std::shared_ptr<const PuddleStatsSO> Parse(const engine::JsonValue& json) {
    PuddleStatsSO stats;
    stats.damage = json["damage"].Int();
    // A damage of 0 is allowed: such a puddle is harmless.
    if (stats.damage < 0) {
        json["damage"].Fail("a damage cannot be negative");
    }
    stats.secondsBetweenDamage = json["secondsBetweenDamage"].Float();
    // The negated form refuses a NaN as well as 0 and below.
    if (!(stats.secondsBetweenDamage > 0.0f)) {
        json["secondsBetweenDamage"].Fail("the pause between two pulses is more than 0 seconds");
    }
    stats.secondsLeast = json["secondsLeast"].Float();
    if (!(stats.secondsLeast > 0.0f)) {
        json["secondsLeast"].Fail("a puddle lies for more than 0 seconds");
    }
    return std::make_shared<const PuddleStatsSO>(stats);
}

} // namespace

PuddleStats PuddleStats::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    PuddleStats stats;
    stats.puddle = Parse(root["Puddle"]);
    stats.megaPuddle = Parse(root["MegaPuddle"]);
    return stats;
}

PuddleStats PuddleStats::Load(const engine::Resources& assets) {
    // All or nothing: a bad field in "MegaPuddle" also discards a sound "Puddle" section.
    return LoadDataFile<PuddleStats>(assets, kAssetPath, {"Puddles", "the puddles hurt nobody"})
        .value_or(PuddleStats{});
}

} // namespace vexium
