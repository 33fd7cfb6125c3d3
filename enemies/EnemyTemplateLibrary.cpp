/*
 * Turns each enemy kind's JSON file into a checked EnemyTemplate and keeps the results in a map by
 * kind. Load reads the shared projectile tuning once, then walks the enum's names and passes each
 * file through FromJson. FromJson fills one template step by step, and later helpers read what
 * earlier steps set, so the kind, the boss flags and the movement come first and the list of parts
 * last. A bad value leaves by an exception, so a half-filled template never reaches the map.
 * Tuning that lives in other files is linked in only after a file has parsed.
 */
#include "enemies/EnemyTemplateLibrary.h"

#include "core/utilities/DataFileLoader.h"
#include "core/utilities/JsonEnumField.h"
#include "enemies/EnemyPartRegistry.h"
#include "enemies/bosses/BazookaStatsSo.h"
#include "enemies/bosses/BossKindSections.h"
#include "enemies/bosses/BossProjectileAssets.h"
#include "enemies/bosses/HimeraTemplateParts.h"
#include "enemies/bosses/TentaticlusTemplateParts.h"
#include "enemies/bosses/VasiliyTemplateParts.h"
#include "enemies/kinds/BobbyExplosionTemplates.h"
#include "enemies/kinds/EnemyKindSettingsParser.h"
#include "enemies/projectiles/EnemyProjectileAssets.h"
#include "engine/persist/JsonValue.h"
#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace vexium {

namespace {

// Far above any enemy of the game: health, damage and gold; attacks per second; world units per
// second; world units.
constexpr int kMaxAmount = 10000000;
constexpr float kMaxPace = 100.0f;
constexpr float kMaxSpeed = 100.0f;
constexpr float kMaxSize = 100.0f;

// Matches the exact spelling, so "enemy" in lower case is refused. Fail has to leave by throwing:
// no return follows it, and coming back from it would run off the end of a function that must
// return a value. ParseMovementKind and ParseShooterKind rest on the same rule.
EnemyDamageableKind ParseDamageableKind(const engine::JsonValue& field) {
    const std::string name = field.String();
    if (name == "Enemy") {
        return EnemyDamageableKind::Enemy;
    }
    if (name == "Dividor") {
        return EnemyDamageableKind::Dividor;
    }
    if (name == "Arty") {
        return EnemyDamageableKind::Arty;
    }
    field.Fail("unknown damageable \"" + name + "\"");
}

// Sees only a movement the file spells out; when the field is left out, FromJson picks the default
// from the damage type.
EnemyMovementKind ParseMovementKind(const engine::JsonValue& field) {
    const std::string name = field.String();
    if (name == "Chase") {
        return EnemyMovementKind::Chase;
    }
    if (name == "Wander") {
        return EnemyMovementKind::Wander;
    }
    if (name == "None") {
        return EnemyMovementKind::None;
    }
    field.Fail("unknown movement \"" + name + "\"");
}

// Fills a local object and then freezes it behind a pointer to const, so copies of a template
// share one set of stats. For a Bazooka, FromJson later puts a richer object in its place.
std::shared_ptr<const EnemyStatsSO> ParseStats(const engine::JsonValue& json) {
    EnemyStatsSO stats;
    // An enemy without health is dead before it appears; its attack pace is a divisor; the upper
    // bounds lie far above any enemy of the game.
    stats.hiddenGoldAmount = json["hiddenGoldAmount"].IntIn(0, kMaxAmount);
    stats.deathType = JsonEnumField<EnemyDeathType>(json["deathType"]);
    stats.damage = json["damage"].IntIn(0, kMaxAmount);
    // Counted in attacks per second, so the bounds 0.01 and 100 keep the pause 1 / attackSpeed
    // between 100 seconds and 0.01 seconds.
    stats.attackSpeed = json["attackSpeed"].FloatIn(0.01f, kMaxPace);
    stats.moveSpeed = json["moveSpeed"].FloatIn(0.0f, kMaxSpeed);
    stats.maxHP = json["maxHP"].IntIn(1, kMaxAmount);
    stats.poofSize = json["poofSize"].FloatIn(0.0f, kMaxSize);
    stats.experienceLootType = JsonEnumField<ExperienceLootType>(json["experienceLootType"]);
    return std::make_shared<const EnemyStatsSO>(stats);
}

// The bosses that attack by their own part: their section, on a boss or mini-boss that walks not.
void ParseOwnAttacks(const engine::JsonValue& root, EnemyTemplate& parsed) {
    // Counted in the loop and judged after it: a standing boss with both "himera" and "vasiliy"
    // passes the loop with a count of 2 and is refused below, before either section is parsed.
    int sections = 0;
    for (const char* const key : {"himera", "vasiliy", "tentaticlus"}) {
        if (!root.Find(key)) {
            continue;
        }
        ++sections;
        if (!parsed.isBoss && !parsed.isMiniBoss) {
            root[key].Fail("only a boss or a mini-boss attacks by its own part");
        }
        // FromJson must have settled the movement by now. Its default is Chase or Wander, and both
        // fail here, so leaving the field out does not count as standing still.
        if (parsed.movement != EnemyMovementKind::None) {
            root["template"].Fail("a boss that stands to attack has the movement \"None\"");
        }
    }
    if (sections > 1) {
        root.Fail("a kind attacks by one part of its own at most");
    }
    if (root.Find("himera")) {
        parsed.himera =
            std::make_shared<const HimeraBossTemplate>(HimeraTemplateParts::FromJson(root["himera"]));
    }
    if (root.Find("vasiliy")) {
        parsed.vasiliy =
            std::make_shared<const VasiliyBossTemplate>(VasiliyTemplateParts::FromJson(root["vasiliy"]));
    }
    if (root.Find("tentaticlus")) {
        parsed.tentaticlus = std::make_shared<const TentaticlusBossTemplate>(
            TentaticlusTemplateParts::FromJson(root["tentaticlus"]));
    }
}

// The shots' and boulders' tuning, which the bosses share with their projectiles' pools.
void LinkBossProjectiles(EnemyTemplate& parsed, const std::optional<BossProjectileAssets>& projectiles,
                         const std::string& kindName) {
    // Logs and carries on instead of throwing: a boss whose projectile tuning is not found still
    // gets its template, with the stats member as its own section left it.
    const auto missing = [&kindName](const char* what) {
        engine::Log::Error("Enemy templates: the boss projectiles have no tuning of " + std::string(what) +
                           " for " + kindName);
    };
    if (parsed.himera) {
        // The template sits behind a pointer to const, so the change is made on a copy that then
        // replaces the pointer. The two blocks below work the same way.
        HimeraBossTemplate himera = *parsed.himera;
        // Null both when the projectile data did not load and when it has no row for this type, so
        // one message covers both. The pointer leads into the loaded data and is not kept; only
        // the stats are copied out.
        const BouncingProjectileTuning* const tuning =
            projectiles ? projectiles->FindBouncing(himera.projectileType) : nullptr;
        if (tuning != nullptr) {
            himera.stats = tuning->stats;
        } else {
            missing("its shots");
        }
        parsed.himera = std::make_shared<const HimeraBossTemplate>(std::move(himera));
    }
    if (parsed.vasiliy) {
        VasiliyBossTemplate vasiliy = *parsed.vasiliy;
        // Declared in the condition, so the boulders are looked up once and the shared pointer can
        // be moved into the copy when it is not null.
        if (std::shared_ptr<const VasiliyGeneralSO> stats =
                projectiles ? projectiles->FindBoulders(vasiliy.projectileType) : nullptr) {
            vasiliy.stats = std::move(stats);
        } else {
            missing("its boulders");
        }
        parsed.vasiliy = std::make_shared<const VasiliyBossTemplate>(std::move(vasiliy));
    }
    if (parsed.tentaticlus) {
        TentaticlusBossTemplate tentaticlus = *parsed.tentaticlus;
        // The type is fixed here, while the two bosses above name theirs in their own template.
        const BouncingProjectileTuning* const tuning =
            projectiles ? projectiles->FindBouncing(EnemyProjectileType::Tentaticlus) : nullptr;
        if (tuning != nullptr) {
            tentaticlus.projectileStats = tuning->stats;
        } else {
            missing("its shots");
        }
        parsed.tentaticlus = std::make_shared<const TentaticlusBossTemplate>(std::move(tentaticlus));
    }
}

// ParseKindAttack refuses a "corpo" section for a kind missing from this list, so a new variant
// has to be added here before its file can carry one.
bool IsCorpo(EnemyType type) {
    return type == EnemyType::Corpo || type == EnemyType::EliteCorpo || type == EnemyType::MagnetEliteCorpo;
}

// Decides about the "charger" section just as IsCorpo does about "corpo".
bool IsCharger(EnemyType type) {
    return type == EnemyType::Charger || type == EnemyType::EliteCharger ||
           type == EnemyType::MagnetEliteCharger;
}

// The section of a kind with an attack of its own; it must be there for those kinds and only
// for them.
void ParseKindAttack(const engine::JsonValue& root, EnemyTemplate& parsed) {
    const EnemyType type = parsed.enemyType;
    // Gives back the section when it is both expected and present, and nothing when it is neither;
    // the two mismatches throw. For EliteCorpo with only a "corpo" section, the first call returns
    // it and the "charger" and "bobby" calls return nothing. Add a "bobby" section and the third
    // call fails.
    const auto section = [&root](std::string_view name, bool expected) -> std::optional<engine::JsonValue> {
        std::optional<engine::JsonValue> found = root.Find(name);
        if (expected && !found) {
            root.Fail("has no \"" + std::string(name) + "\", the kind's own attack");
        }
        if (!expected && found) {
            found->Fail("this kind has no such attack");
        }
        return found;
    };
    if (const std::optional<engine::JsonValue> corpo = section("corpo", IsCorpo(type))) {
        parsed.corpo =
            std::make_shared<const CorpoEliteSettings>(EnemyKindSettingsParser::ParseCorpo(*corpo));
    }
    if (const std::optional<engine::JsonValue> charger = section("charger", IsCharger(type))) {
        parsed.charger =
            std::make_shared<const ChargerKindSettings>(EnemyKindSettingsParser::ParseCharger(*charger));
    }
    if (const std::optional<engine::JsonValue> bobby = section("bobby", type == EnemyType::Bobby)) {
        BobbyKindSettings settings = EnemyKindSettingsParser::ParseBobby(*bobby);
        // Has to run while the settings are still a plain local, since the next step moves them
        // behind a pointer to const.
        BobbyExplosionTemplates::Attach(settings);
        parsed.bobby = std::make_shared<const BobbyKindSettings>(std::move(settings));
    }
}

EnemyShooterKind ParseShooterKind(const engine::JsonValue& field) {
    const std::string name = field.String();
    if (name == "Arty") {
        return EnemyShooterKind::Arty;
    }
    if (name == "Craig") {
        return EnemyShooterKind::Craig;
    }
    if (name == "Jellybean") {
        return EnemyShooterKind::Jellybean;
    }
    if (name == "ElitePoliceman") {
        return EnemyShooterKind::ElitePoliceman;
    }
    field.Fail("unknown shooter \"" + name + "\"");
}

// The kind, the row and the rate all come from the same JSON object. The row is read before the
// rate because its pauseSource decides whether "shootRate" is needed at all; for other sources the
// field is not looked at here.
EnemyShooterTemplate ParseShooter(const engine::JsonValue& json) {
    EnemyShooterTemplate shooter;
    shooter.kind = ParseShooterKind(json["kind"]);
    shooter.row = WarnedShooterRow::FromJson(json);
    if (shooter.row.pauseSource == ShooterPauseSource::OwnRate) {
        shooter.shootRate = json["shootRate"].Float();
        // The negated comparison also refuses a NaN, which a test for "0 or less" would let
        // through. The other checks written this way gain the same.
        if (!(shooter.shootRate > 0.0f)) {
            json["shootRate"].Fail("the time between shots must be above 0");
        }
    }
    return shooter;
}

// The projectile kind the file defines for its own shooter; the row must name it, and it must be
// the one the row fires.
void ParseDefinedProjectile(const engine::JsonValue& root, EnemyShooterTemplate& shooter) {
    // A reference into the row, valid to the end because only shooter.projectile is assigned
    // below. With neither a fired name nor a section, the function returns and leaves the
    // projectile unset.
    const std::string& fired = shooter.row.projectile;
    const std::optional<engine::JsonValue> section = root.Find("projectile");
    if (!section) {
        if (!fired.empty()) {
            root["shooter"]["projectile"].Fail("no \"projectile\" section defines \"" + fired + "\"");
        }
        return;
    }
    if (fired.empty()) {
        section->Fail("no shooter row fires it");
    }
    DefinedProjectileKind kind = DefinedProjectileKind::FromJson(*section);
    // Compared before the move below, which may empty kind.name.
    if (kind.name != fired) {
        root["shooter"]["projectile"].Fail("fires \"" + fired + "\", but the file defines \"" + kind.name +
                                           "\"");
    }
    shooter.projectile = std::make_shared<const DefinedProjectileKind>(std::move(kind));
}

// The heals are whole percentages from 0 to 100. The radius is only held above 0 and has no upper
// bound here, unlike the sizes checked against kMaxSize.
std::shared_ptr<const PabloRadiusStatsSO> ParsePablo(const engine::JsonValue& json) {
    PabloRadiusStatsSO stats;
    stats.selfhealPercentage = json["selfhealPercentage"].IntIn(0, 100);
    stats.enemyHealPercentage = json["enemyHealPercentage"].IntIn(0, 100);
    stats.playerDamage = json["playerDamage"].IntIn(0, kMaxAmount);
    stats.radius = json["radius"].Float();
    if (!(stats.radius > 0.0f)) {
        json["radius"].Fail("the aura's radius must be above 0");
    }
    return std::make_shared<const PabloRadiusStatsSO>(stats);
}

// The parts the kind is composed of: each one the registry knows, named once, with what it is built
// from; and every section of the file named by its part, so none is left unused.
void ParseParts(const engine::JsonValue& root, EnemyTemplate& parsed) {
    // A file without the list passes here, and its tuned sections then go unchecked against the
    // registry; it is Load that insists on the list.
    const std::optional<engine::JsonValue> list = root.Find("parts");
    if (!list) {
        return;
    }
    for (const engine::JsonValue& element : list->Elements()) {
        const std::string name = element.String();
        const EnemyPartRegistry::Entry* const entry = EnemyPartRegistry::Find(name);
        if (entry == nullptr) {
            // Built only for the error text: the first name gets no separator and each later one a
            // leading comma, so entries A and B read "A, B".
            std::string names;
            for (const EnemyPartRegistry::Entry& known : EnemyPartRegistry::Entries()) {
                names += (names.empty() ? "" : ", ") + std::string(known.name);
            }
            element.Fail("unknown part \"" + name + "\", none of " + names);
        }
        if (parsed.HasPart(name)) {
            element.Fail("the part \"" + name + "\" is named twice");
        }
        // Judges the template as filled so far, which is why this function runs as FromJson's last
        // step. An entry with an empty section name depends on the boss's death sequence instead
        // of on a section of its own.
        if (!entry->fits(parsed)) {
            element.Fail(entry->section.empty()
                             ? "the part \"" + name + "\" needs a boss or mini-boss with a death sequence"
                             : "the part \"" + name + "\" needs the kind's \"" + std::string(entry->section) +
                                   "\" section");
        }
        parsed.parts.push_back(name);
    }
    // The opposite check: the loop above refuses a listed part the file does not tune, this one a
    // tuned part the list leaves out. It waits for the whole list, since a part may be named last.
    for (const EnemyPartRegistry::Entry& entry : EnemyPartRegistry::Entries()) {
        if (entry.fits(parsed) && !parsed.HasPart(entry.name)) {
            list->Fail("has no part \"" + std::string(entry.name) + "\", which the kind's file tunes");
        }
    }
}

} // namespace

EnemyTemplate EnemyTemplateLibrary::FromJson(const nlohmann::json& json, EnemyType expected) {
    const engine::JsonValue root(json);
    EnemyTemplate parsed;
    parsed.enemyType = JsonEnumField<EnemyType>(root["enemyType"]);
    // Load derives the expected kind from the file's name, so a file copied under another kind's
    // name fails here instead of spawning the wrong enemy.
    if (parsed.enemyType != expected) {
        root["enemyType"].Fail("the file describes " + root["enemyType"].String());
    }
    // Optional at this point, so a document without a pool still parses when FromJson is called
    // directly. The row is read with the kind, which must be known first.
    if (const std::optional<engine::JsonValue> pool = root.Find("pool")) {
        parsed.pool = EnemyPoolRow::FromJson(*pool, parsed.enemyType);
    }
    const engine::JsonValue templ = root["template"];
    parsed.isBoss = templ["isBoss"].Bool();
    parsed.isMiniBoss = templ["isMiniBoss"].Bool();
    parsed.isElite = templ["isElite"].Bool();
    parsed.damageType = JsonEnumField<EnemyDamageType>(templ["damageType"]);
    parsed.unavailableToKillByEvents = templ["unavailableToKillByEvents"].Bool();
    parsed.damageable = ParseDamageableKind(templ["damageable"]);
    parsed.colliderRadius = templ["colliderRadius"].FloatIn(0.01f, kMaxSize);
    parsed.sprite = templ["sprite"].String();
    const bool ranged =
        parsed.damageType == EnemyDamageType::Ranged || parsed.damageType == EnemyDamageType::RangedAoe;
    // Only a default, which the optional field below overrides: a Ranged kind without "movement"
    // wanders, a kind with a damage type that is not ranged chases.
    parsed.movement = ranged ? EnemyMovementKind::Wander : EnemyMovementKind::Chase;
    if (const std::optional<engine::JsonValue> movement = templ.Find("movement")) {
        parsed.movement = ParseMovementKind(*movement);
    }
    // Read after the override because its default follows the final movement. A chasing kind gets
    // true, but the same kind with "movement" set to "None" gets false.
    parsed.navigation = templ.BoolOr("navigation", parsed.movement == EnemyMovementKind::Chase);
    parsed.stopAndGo = templ.BoolOr("stopAndGo", false);
    if (!(parsed.colliderRadius > 0.0f)) {
        templ["colliderRadius"].Fail("the hit box radius must be above 0");
    }
    if (const std::optional<engine::JsonValue> bossDeath = templ.Find("bossDeath")) {
        if (!parsed.isBoss && !parsed.isMiniBoss) {
            bossDeath->Fail("only a boss or a mini-boss has a death sequence");
        }
        // Kept as a value of its own so that a failure names this field. A delay of 0 is accepted;
        // without "bossDeath" the template's delay is left untouched.
        const engine::JsonValue delay = (*bossDeath)["deathObjectDestroyDelay"];
        parsed.deathObjectDestroyDelay = delay.Float();
        if (!(*parsed.deathObjectDestroyDelay >= 0.0f)) {
            delay.Fail("the delay must be 0 or more seconds");
        }
    }
    parsed.stats = ParseStats(root["stats"]);
    BossKindSections::Read(json, parsed);
    if (root.Find("bazooka")) {
        if (!parsed.isBoss && !parsed.isMiniBoss) {
            root["bazooka"].Fail("only a boss or a mini-boss is a Bazooka");
        }
        if (parsed.movement != EnemyMovementKind::None) {
            templ["movement"].Fail("a Bazooka walks by itself: its movement is \"None\"");
        }
        // Built on top of the base stats, so ParseStats must have run before.
        auto bazooka = std::make_shared<const BazookaStatsSo>(
            BazookaStatsSo::FromJson(json.at("bazooka"), *parsed.stats));
        // Both pointers end up on one object, so code that reads the general stats sees the
        // Bazooka's. The copy comes before the move; the other way round, stats would be null.
        parsed.stats = bazooka;
        parsed.bazookaStats = std::move(bazooka);
    }
    ParseOwnAttacks(root, parsed);
    ParseKindAttack(root, parsed);
    if (const std::optional<engine::JsonValue> shooter = root.Find("shooter")) {
        parsed.shooter = ParseShooter(*shooter);
    }
    // Called even when the file has no "shooter", so a "projectile" section that nothing fires is
    // still refused.
    ParseDefinedProjectile(root, parsed.shooter);
    if (const std::optional<engine::JsonValue> pablo = root.Find("pablo")) {
        parsed.pabloRadiusStats = ParsePablo(*pablo);
    }
    ParseParts(root, parsed);
    return parsed;
}

EnemyTemplateLibrary EnemyTemplateLibrary::Load(const engine::Resources& assets) {
    EnemyTemplateLibrary library;
    const std::optional<BossProjectileAssets> bossProjectiles = BossProjectileAssets::Load(assets);
    // The jellybeans' period is their shots' tuning.
    const std::optional<EnemyProjectileAssets> projectiles = EnemyProjectileAssets::Load(assets);
    // One object serves every kind that needs it. When the projectile data did not load, a
    // default-made one stands in, so such a shooter still has a tuning to read.
    const std::shared_ptr<const JellybeanStatsSO> jellybeanStats =
        projectiles ? projectiles->jellybean : std::make_shared<const JellybeanStatsSO>();
    // The name table drives the loading: the entry "Bluo" gives the path "Enemies/Bluo" and the
    // log text "Bluo cannot spawn". A kind added to the table is looked up with no change here.
    for (const EnumNameEntry<EnemyType>& kind : EnumNames<EnemyType>::entries) {
        if (kind.value == EnemyType::Undefined) {
            continue;
        }
        const std::string path = std::string(kAssetFolder) + std::string(kind.name);
        const std::string cannotSpawn = std::string(kind.name) + " cannot spawn";
        std::optional<EnemyTemplate> parsed = LoadDataFile<EnemyTemplate>(
            assets, path, {"Enemy templates", cannotSpawn}, [&](const nlohmann::json& json) {
                // An exception thrown in this function costs only this kind its template; the loop
                // goes on with the next.
                EnemyTemplate read = FromJson(json, kind.value);
                // A kind without its pool or its list of parts is refused as for any missing
                // field, naming the file and the field.
                for (const char* const required : {"pool", "parts"}) {
                    (void)engine::JsonValue(json)[required];
                }
                LinkBossProjectiles(read, bossProjectiles, std::string(kind.name));
                // These shooters got no shootRate in ParseShooter; their pause comes from the
                // shared tuning instead.
                if (read.shooter.row.pauseSource == ShooterPauseSource::ShotsTuning) {
                    read.shooter.jellybeanStats = jellybeanStats;
                }
                return read;
            });
        // Empty when the file was refused. The kind then has no entry, and Find answers nullptr
        // for it.
        if (parsed) {
            library.templates_.emplace(kind.value, *std::move(parsed));
        }
    }
    return library;
}

// The pointer leads into the library's own map, so it must not be kept longer than the library.
const EnemyTemplate* EnemyTemplateLibrary::Find(EnemyType type) const {
    const auto found = templates_.find(type);
    return found != templates_.end() ? &found->second : nullptr;
}

} // namespace vexium
