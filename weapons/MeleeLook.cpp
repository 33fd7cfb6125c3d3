/*
 * Reads the reach, sweep and throw moment of melee attacks, together with their attack records. A
 * field that is absent keeps the struct's initial value, and the result's attacks pointer is set
 * even when the section is missing.
 */
#include "weapons/MeleeLook.h"

#include "engine/persist/JsonValue.h"

#include <optional>

namespace vexium {

MeleeLook MeleeLook::FromJson(const nlohmann::json& config, int defaultAttacksAmount) {
    // Stands in for a missing section, so the lookups below need no second path: each finds
    // nothing. Being static, it outlives the value made over it.
    static const nlohmann::json kNone = nlohmann::json::object();
    const engine::JsonValue root(config);
    const std::optional<engine::JsonValue> found = root.Find("melee");
    const engine::JsonValue melee = found ? *found : engine::JsonValue(kNone, "melee");
    MeleeLook look;
    look.attacks = std::make_shared<const MeleeAttacksConfigSo>(
        MeleeAttacksConfigSo::FromJson(melee, defaultAttacksAmount));
    if (const std::optional<engine::JsonValue> length = melee.Find("attackLength")) {
        look.attackLength = length->FloatIn(0.01f, 100.0f);
    }
    if (const std::optional<engine::JsonValue> sweep = melee.Find("sweepDegrees")) {
        look.sweepDegrees = sweep->FloatIn(0.0f, 360.0f);
    }
    if (const std::optional<engine::JsonValue> throwAt = melee.Find("throwAt")) {
        // A share, not seconds: 0.25 in an attack of 2 seconds means half a second after its
        // start.
        look.throwAt = throwAt->FloatIn(0.0f, 1.0f);
    }
    return look;
}

} // namespace vexium
