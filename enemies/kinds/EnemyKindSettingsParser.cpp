/*
 * Turns one kind's JSON section into its settings struct, field by field. Numbers go through two
 * helpers that report a negative value on the field it came from; the hump's coordinates are read
 * directly, as they may have either sign.
 */
#include "enemies/kinds/EnemyKindSettingsParser.h"

#include "engine/persist/JsonValue.h"

#include <memory>
#include <string>

namespace vexium {

namespace {

// A length, a time or a strength: 0 or more.
float NotNegative(const engine::JsonValue& field) {
    const float value = field.Float();
    // Written as a negated test so that NaN fails too: each comparison with NaN is false, and
    // value < 0 would let it pass. Zero is accepted.
    if (!(value >= 0.0f)) {
        field.Fail("must be 0 or more");
    }
    return value;
}

int NotNegativeInt(const engine::JsonValue& field) {
    const int value = field.Int();
    if (value < 0) {
        field.Fail("must be 0 or more");
    }
    return value;
}

} // namespace

CorpoEliteSettings EnemyKindSettingsParser::ParseCorpo(const engine::JsonValue& section) {
    CorpoEliteSettings settings;
    settings.spinSpeed = NotNegative(section["spinSpeed"]);
    settings.spinRange = NotNegative(section["spinRange"]);
    settings.spinKnockbackDuration = NotNegative(section["spinKnockbackDuration"]);
    settings.spinKnockbackForce = NotNegative(section["spinKnockbackForce"]);
    settings.spinDamage = NotNegativeInt(section["spinDamage"]);
    settings.spinTriggerDistance = NotNegative(section["spinTriggerDistance"]);
    settings.cooldownTimer = NotNegative(section["cooldownTimer"]);
    return settings;
}

// The stats are filled in a local first, because the shared object is const once it is made. The
// zone radius goes into the settings themselves, beside the stats.
ChargerKindSettings EnemyKindSettingsParser::ParseCharger(const engine::JsonValue& section) {
    ChargerStatsSO stats;
    stats.chargeSpeed = NotNegative(section["chargeSpeed"]);
    stats.chargeCooldown = NotNegative(section["chargeCooldown"]);
    stats.knockbackForce = NotNegative(section["knockbackForce"]);
    stats.knockbackDuration = NotNegative(section["knockbackDuration"]);
    ChargerKindSettings settings;
    settings.stats = std::make_shared<const ChargerStatsSO>(stats);
    settings.chargeZoneRadius = NotNegative(section["chargeZoneRadius"]);
    return settings;
}

// The two template references are not read from the section and keep their default values here.
BobbyKindSettings EnemyKindSettingsParser::ParseBobby(const engine::JsonValue& section) {
    BobbyAttackConfigSo attack;
    attack.explosionRadius = NotNegative(section["explosionRadius"]);
    attack.explosionDamage = NotNegativeInt(section["explosionDamage"]);
    attack.explosionAttackDelay = NotNegative(section["explosionAttackDelay"]);
    attack.explosionDeathDelay = NotNegative(section["explosionDeathDelay"]);
    BobbyKindSettings settings;
    settings.attackConfig = std::make_shared<const BobbyAttackConfigSo>(attack);
    const engine::JsonValue hump = section["humpPoint"];
    // An offset from the body's centre, so a point such as (-0.5, 0.2), to the left and above, is
    // valid.
    settings.humpPoint = engine::Vector2{hump["x"].Float(), hump["y"].Float()};
    settings.explosionShowSeconds = NotNegative(section["explosionShowSeconds"]);
    return settings;
}

} // namespace vexium
