/*
 * Builds a projectile kind from JSON, failing on the first unsound field. Who is blamed, the
 * camera shake and the slow may be left out; the other fields must be there.
 */
#include "enemies/projectiles/DefinedProjectileKind.h"

#include "core/utilities/JsonEnumField.h"
#include "engine/persist/JsonValue.h"

#include <array>

namespace vexium {

namespace {

// The hero's death screen and analytics know only these; the views stay valid for any run.
constexpr std::array<std::string_view, 4> kDamagedBy = {"enemy", "elite", "miniBoss", "boss"};
// Far above any shot of the game.
constexpr float kMaxLifeSeconds = 60.0f;
// This bounds the radius, so a shot can be up to 10 units wide.
constexpr float kMaxRadius = 5.0f;

// Returns the table's own view rather than one of the local string, which is gone once the
// function ends while the kind keeps the view.
std::string_view DamagedBy(const engine::JsonValue& field) {
    const std::string name = field.String();
    for (const std::string_view known : kDamagedBy) {
        if (name == known) {
            return known;
        }
    }
    field.Fail("unknown \"" + name + "\": one of enemy, elite, miniBoss and boss");
}

} // namespace

DefinedProjectileKind DefinedProjectileKind::FromJson(const engine::JsonValue& json) {
    DefinedProjectileKind kind;
    kind.name = json["name"].String();
    if (kind.name.empty()) {
        json["name"].Fail("a projectile kind needs a name");
    }
    kind.look = json["look"].String();
    if (kind.look.empty()) {
        json["look"].Fail("a projectile needs a picture");
    }
    kind.radius = json["radius"].FloatAbove(0.0f);
    // The limit itself is allowed: 5 passes and 5.1 fails, as a life of 60 does below and 60.5
    // does not.
    if (kind.radius > kMaxRadius) {
        json["radius"].Fail("a shot is at most 5 units across its radius");
    }
    kind.speed = json["speed"].FloatAbove(0.0f);
    kind.life = json["life"].FloatAbove(0.0f);
    if (kind.life > kMaxLifeSeconds) {
        json["life"].Fail("a shot flies at most 60 seconds");
    }
    kind.damage = json["damage"].IntAtLeast(0);
    kind.damageType = JsonEnumField<EnemyDamageType>(json["damageType"]);
    // A file without this field keeps the default "enemy"; an unknown word fails instead of
    // falling back to it.
    if (const std::optional<engine::JsonValue> by = json.Find("damagedBy")) {
        kind.damagedBy = DamagedBy(*by);
    }
    kind.shakesCamera = json.BoolOr("shakesCamera", false);
    // A slow, once given, needs both its amount and its duration, which shares the 60-second limit
    // of the flight. Without the section the hit carries no slow.
    if (const std::optional<engine::JsonValue> slow = json.Find("slow")) {
        kind.slow = HeroHit::Slow{(*slow)["amount"].FloatIn(0.0f, 100.0f),
                                  (*slow)["duration"].FloatIn(0.0f, kMaxLifeSeconds)};
    }
    return kind;
}

} // namespace vexium
