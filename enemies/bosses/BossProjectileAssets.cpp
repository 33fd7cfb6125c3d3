/*
 * Turns the boss projectile data into checked tuning, held in two maps keyed by projectile kind.
 * Load hands the file to LoadDataFile; FromJson walks the "bouncing" and "boulders" sections, maps
 * each entry's name to a kind and parses its fields through the small range checks above it. The
 * first unsound field ends the parse through Fail, so a half-read set of tuning is not returned.
 * The tuning sits behind shared pointers to const, so every holder reads the same numbers and none
 * can change them.
 */
#include "enemies/bosses/BossProjectileAssets.h"

#include "core/utilities/DataFileLoader.h"
#include "core/utilities/EnumExtensions.h"
#include "engine/persist/JsonValue.h"
#include "engine/persist/Resources.h"

#include <string>

namespace vexium {

namespace {

// Compares the name with the enum's own name table, so the spelling and case in the data must
// match exactly. There is no return after Fail: the function relies on Fail throwing.
EnemyProjectileType Kind(const std::string& name, const engine::JsonValue& field) {
    for (const EnumNameEntry<EnemyProjectileType>& entry : EnumNames<EnemyProjectileType>::entries) {
        if (entry.name == name) {
            return entry.value;
        }
    }
    field.Fail("\"" + name + "\" is no projectile kind");
}

float AtLeast(const engine::JsonValue& field, float least, const char* problem) {
    const float value = field.Float();
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too; `value < least` would let it through. The bound itself is allowed.
    if (!(value >= least)) {
        field.Fail(problem);
    }
    return value;
}

float Positive(const engine::JsonValue& field, const char* problem) {
    const float value = field.Float();
    // Zero is refused here, unlike in AtLeast with a bound of 0, and NaN fails the negated test as
    // well.
    if (!(value > 0.0f)) {
        field.Fail(problem);
    }
    return value;
}

int Damage(const engine::JsonValue& field) {
    const int damage = field.Int();
    if (damage < 0) {
        field.Fail("a damage cannot be negative");
    }
    return damage;
}

BouncingProjectileTuning ParseBouncing(const engine::JsonValue& json) {
    HimeraProjectileSO stats;
    stats.damage = Damage(json["damage"]);
    stats.speed = AtLeast(json["speed"], 0.0f, "a speed cannot be negative");
    stats.bounceAmount = AtLeast(json["bounceAmount"], 0.0f, "the bounces cannot be fewer than none");
    stats.attackCooldown = Positive(json["attackCooldown"], "the time between shots must be above 0");
    BouncingProjectileTuning tuning;
    // The values are filled in on a local object and copied once into a const one, so nothing can
    // alter them after the checks have passed.
    tuning.stats = std::make_shared<const HimeraProjectileSO>(stats);
    tuning.isSplashing = json["isSplashing"].Bool();
    return tuning;
}

std::shared_ptr<const VasiliyGeneralSO> ParseBoulders(const engine::JsonValue& json) {
    VasiliyGeneralSO stats;
    stats.projectileDamage = Damage(json["projectileDamage"]);
    // The boulder can hurt only in the last 0.05 s of its flight.
    stats.projectileFlyingTime =
        AtLeast(json["projectileFlyingTime"], 0.05f, "a flight lasts at least 0.05 seconds");
    stats.projectileJumpPower = AtLeast(json["projectileJumpPower"], 0.0f, "an arc cannot be negative");
    stats.maxNrProjectiles = json["maxNrProjectiles"].Int();
    if (stats.maxNrProjectiles < 1) {
        json["maxNrProjectiles"].Fail("a throw has at least one boulder");
    }
    stats.delayBetweenCarpetBombingProjectiles =
        AtLeast(json["delayBetweenCarpetBombingProjectiles"], 0.0f, "a pause cannot be negative");
    const engine::JsonValue ease = json["projectileEase"];
    const std::optional<engine::Ease> parsed = engine::ParseEase(ease.String());
    if (!parsed) {
        ease.Fail("\"" + ease.String() + "\" is no ease");
    }
    stats.projectileEase = *parsed;
    stats.projectileRadiusSpread =
        AtLeast(json["projectileRadiusSpread"], 0.0f, "a spread cannot be negative");
    // The first phase winds its throw up for 0.15 s within its period.
    stats.attackCooldownPhaseOne =
        AtLeast(json["attackCooldownPhaseOne"], 0.15f, "a throw comes at least 0.15 seconds after the last");
    stats.attackCooldownPhaseTwo = Positive(json["attackCooldownPhaseTwo"], "a period must be above 0");
    return std::make_shared<const VasiliyGeneralSO>(stats);
}

} // namespace

const BouncingProjectileTuning* BossProjectileAssets::FindBouncing(EnemyProjectileType type) const {
    // The pointer refers to the map's own entry, so it lasts no longer than this object and that
    // entry. Null means the kind has no bouncing tuning.
    const auto found = bouncing.find(type);
    return found != bouncing.end() ? &found->second : nullptr;
}

std::shared_ptr<const VasiliyGeneralSO> BossProjectileAssets::FindBoulders(EnemyProjectileType type) const {
    // Returns shared ownership, so the tuning outlives this object for whoever keeps it. A kind
    // without boulders gives null, which callers have to handle.
    const auto found = boulders.find(type);
    return found != boulders.end() ? found->second : nullptr;
}

BossProjectileAssets BossProjectileAssets::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    BossProjectileAssets assets;
    for (const auto& [name, entry] : root["bouncing"].Members()) {
        assets.bouncing.emplace(Kind(name, entry), ParseBouncing(entry));
    }
    for (const auto& [name, entry] : root["boulders"].Members()) {
        assets.boulders.emplace(Kind(name, entry), ParseBoulders(entry));
    }
    // Checked after both sections are read, because the landing zone's template looks up this very
    // kind. Without it a zone would run on default stats and its time on the ground would no
    // longer follow the configured flight.
    if (!assets.boulders.contains(kLandingZoneTuning)) {
        root["boulders"].Fail("the warning zones take their life from the \"Vasiliy\" boulders");
    }
    return assets;
}

std::optional<BossProjectileAssets> BossProjectileAssets::Load(const engine::Resources& assets) {
    return LoadDataFile<BossProjectileAssets>(assets, kAssetPath,
                                              {"Boss projectiles", "the bosses shoot nothing"});
}

} // namespace vexium
