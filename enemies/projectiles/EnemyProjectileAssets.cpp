/*
 * Reads the tuning of the shooters' projectiles from JSON and checks the numbers before they reach
 * a projectile. FromJson walks the root object one named section at a time and passes speeds and
 * damages through two shared checks, while limits that belong to one kind are tested where they
 * are read. Apart from the policeman's numbers, which are kept by value, the results are shared
 * read-only objects, so shots of a kind can point at the same tuning.
 */
#include "enemies/projectiles/EnemyProjectileAssets.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"
#include "engine/persist/Resources.h"

#include <string>

namespace vexium {

namespace {

float Speed(const engine::JsonValue& field) {
    const float speed = field.Float();
    // Zero passes, and gives a shot without launch impulse where the impulse is direction times
    // speed.
    if (speed < 0.0f) {
        field.Fail("a speed cannot be negative");
    }
    return speed;
}

int Damage(const engine::JsonValue& field) {
    const int damage = field.Int();
    if (damage < 0) {
        field.Fail("a damage cannot be negative");
    }
    return damage;
}

std::shared_ptr<const ArtyProjectileSO> ParseArty(const engine::JsonValue& json) {
    ArtyProjectileSO stats;
    stats.damage = Damage(json["damage"]);
    stats.speed = Speed(json["speed"]);
    return std::make_shared<const ArtyProjectileSO>(stats);
}

std::shared_ptr<const CraigProjectileSO> ParseCraig(const engine::JsonValue& json) {
    CraigProjectileSO stats;
    stats.damage = Damage(json["damage"]);
    stats.speed = Speed(json["speed"]);
    stats.duration = json["duration"].FloatIn(0.0f, 60.0f);
    stats.slowAmount = json["slowAmount"].Float();
    // The value is a percent, not a fraction: 30 means 30 percent, and 0.3 would pass as less than
    // one. Both 0 and 100 are accepted.
    if (stats.slowAmount < 0.0f || stats.slowAmount > 100.0f) {
        json["slowAmount"].Fail("the slow is a percentage from 0 to 100");
    }
    return std::make_shared<const CraigProjectileSO>(stats);
}

} // namespace

// The first bad field throws, so a caller never gets a half-filled set.
EnemyProjectileAssets EnemyProjectileAssets::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    EnemyProjectileAssets assets;
    assets.arty = ParseArty(root["Arty"]);
    assets.artyElite = ParseArty(root["ArtyElite"]);
    assets.craig = ParseCraig(root["Craig"]);
    assets.craigElite = ParseCraig(root["CraigElite"]);

    const engine::JsonValue jellybean = root["Jellybean"];
    JellybeanStatsSO jellybeanStats;
    jellybeanStats.shootInterval = jellybean["shootInterval"].FloatIn(0.01f, 600.0f);
    jellybeanStats.projectileSpeed = Speed(jellybean["projectileSpeed"]);
    jellybeanStats.projectileDamage = Damage(jellybean["projectileDamage"]);
    assets.jellybean = std::make_shared<const JellybeanStatsSO>(jellybeanStats);

    const engine::JsonValue policeman = root["Policeman"];
    assets.policeman.damage = Damage(policeman["damage"]);
    assets.policeman.speed = Speed(policeman["speed"]);
    assets.policeman.spinDuration = policeman["spinDuration"].Float();
    // The negated test refuses a NaN as well as zero and negatives.
    if (!(assets.policeman.spinDuration > 0.0f)) {
        policeman["spinDuration"].Fail("a turn takes more than 0 seconds");
    }
    return assets;
}

std::optional<EnemyProjectileAssets> EnemyProjectileAssets::Load(const engine::Resources& assets) {
    return LoadDataFile<EnemyProjectileAssets>(assets, kAssetPath,
                                               {"Enemy projectiles", "the shooters fire nothing"});
}

} // namespace vexium
