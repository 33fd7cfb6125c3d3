/*
 * Reads single fields of a boss's section and refuses values out of range, reporting through the
 * field itself so that the failure points at the right key. The functions keep no state and rely
 * on Fail not returning.
 */
#include "enemies/bosses/BossStatsFields.h"

#include <optional>
#include <string>

namespace vexium::boss_stats_fields {

float NotNegative(const engine::JsonValue& section, std::string_view key) {
    const engine::JsonValue field = section[key];
    const float value = field.Float();
    // The negated test also refuses NaN, which `value < 0.0f` would accept.
    if (!(value >= 0.0f)) {
        field.Fail("must be 0 or more");
    }
    return value;
}

float Positive(const engine::JsonValue& section, std::string_view key) {
    const engine::JsonValue field = section[key];
    const float value = field.Float();
    if (!(value > 0.0f)) {
        field.Fail("must be above 0");
    }
    return value;
}

int NotNegativeInt(const engine::JsonValue& section, std::string_view key) {
    const engine::JsonValue field = section[key];
    const int value = field.Int();
    if (value < 0) {
        field.Fail("must be 0 or more");
    }
    return value;
}

engine::Ease EaseField(const engine::JsonValue& section, std::string_view key) {
    const engine::JsonValue field = section[key];
    const std::string name = field.String();
    const std::optional<engine::Ease> ease = engine::ParseEase(name);
    // Unset is refused even though it is a value of the enum, so callers can count on a real
    // curve.
    if (!ease || *ease == engine::Ease::Unset) {
        field.Fail("unknown ease \"" + name + "\"");
    }
    return *ease;
}

} // namespace vexium::boss_stats_fields
