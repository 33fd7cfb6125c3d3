#include "enemies/EnemyTemplateLibrary.h"

#include "core/utilities/JsonEnumField.h"
#include "enemies/bosses/BazookaStatsSo.h"
#include "enemies/bosses/BossKindSections.h"
#include "engine/persist/JsonValue.h"
#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

namespace vexium {

namespace {

EnemyDamageableKind ParseDamageableKind(const engine::JsonValue& field) {
    const std::string name = field.String();
    if (name == "Enemy") {
        return EnemyDamageableKind::Enemy;
    }
    if (name == "Dividor") {
        return EnemyDamageableKind::Dividor;
    }
    field.Fail("unknown damageable \"" + name + "\"");
}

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

std::shared_ptr<const EnemyStatsSO> ParseStats(const engine::JsonValue& json) {
    EnemyStatsSO stats;
    stats.hiddenGoldAmount = json["hiddenGoldAmount"].Int();
    stats.deathType = JsonEnumField<EnemyDeathType>(json["deathType"]);
    stats.damage = json["damage"].Int();
    stats.attackSpeed = json["attackSpeed"].Float();
    stats.moveSpeed = json["moveSpeed"].Float();
    stats.maxHP = json["maxHP"].Int();
    stats.poofSize = json["poofSize"].Float();
    stats.experienceLootType = JsonEnumField<ExperienceLootType>(json["experienceLootType"]);
    return std::make_shared<const EnemyStatsSO>(stats);
}

} // namespace

EnemyTemplate EnemyTemplateLibrary::FromJson(const nlohmann::json& json, EnemyType expected) {
    const engine::JsonValue root(json);
    EnemyTemplate parsed;
    parsed.enemyType = JsonEnumField<EnemyType>(root["enemyType"]);
    if (parsed.enemyType != expected) {
        root["enemyType"].Fail("the file describes " + root["enemyType"].String());
    }
    const engine::JsonValue templ = root["template"];
    parsed.isBoss = templ["isBoss"].Bool();
    parsed.isMiniBoss = templ["isMiniBoss"].Bool();
    parsed.isElite = templ["isElite"].Bool();
    parsed.damageType = JsonEnumField<EnemyDamageType>(templ["damageType"]);
    parsed.unavailableToKillByEvents = templ["unavailableToKillByEvents"].Bool();
    parsed.damageable = ParseDamageableKind(templ["damageable"]);
    parsed.colliderRadius = templ["colliderRadius"].Float();
    parsed.sprite = templ["sprite"].String();
    const bool ranged =
        parsed.damageType == EnemyDamageType::Ranged || parsed.damageType == EnemyDamageType::RangedAoe;
    parsed.movement = ranged ? EnemyMovementKind::Wander : EnemyMovementKind::Chase;
    if (const std::optional<engine::JsonValue> movement = templ.Find("movement")) {
        parsed.movement = ParseMovementKind(*movement);
    }
    parsed.navigation = templ.BoolOr("navigation", parsed.movement == EnemyMovementKind::Chase);
    parsed.stopAndGo = templ.BoolOr("stopAndGo", false);
    if (!(parsed.colliderRadius > 0.0f)) {
        templ["colliderRadius"].Fail("the hit box radius must be above 0");
    }
    if (const std::optional<engine::JsonValue> bossDeath = templ.Find("bossDeath")) {
        if (!parsed.isBoss && !parsed.isMiniBoss) {
            bossDeath->Fail("only a boss or a mini-boss has a death sequence");
        }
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
        auto bazooka = std::make_shared<const BazookaStatsSo>(
            BazookaStatsSo::FromJson(json.at("bazooka"), *parsed.stats));
        parsed.stats = bazooka;
        parsed.bazookaStats = std::move(bazooka);
    }
    return parsed;
}

EnemyTemplateLibrary EnemyTemplateLibrary::Load(const engine::Resources& assets) {
    EnemyTemplateLibrary library;
    for (const EnumNameEntry<EnemyType>& kind : EnumNames<EnemyType>::entries) {
        if (kind.value == EnemyType::Undefined) {
            continue;
        }
        const std::string path = std::string(kAssetFolder) + std::string(kind.name);
        const engine::JsonParseResult read = assets.ReadJson(path);
        if (!read.Ok()) {
            engine::Log::Error("Enemy templates: could not be read: " + read.error + "; " +
                               std::string(kind.name) + " cannot spawn");
            continue;
        }
        try {
            library.templates_.emplace(kind.value, FromJson(*read.json, kind.value));
        } catch (const std::exception& error) {
            engine::Log::Error("Enemy templates: '" + engine::Resources::JsonFileOf(path) +
                               "' is not sound: " + error.what());
        }
    }
    return library;
}

const EnemyTemplate* EnemyTemplateLibrary::Find(EnemyType type) const {
    const auto found = templates_.find(type);
    return found != templates_.end() ? &found->second : nullptr;
}

} // namespace vexium
