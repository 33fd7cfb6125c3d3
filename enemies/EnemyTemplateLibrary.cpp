#include "enemies/EnemyTemplateLibrary.h"

#include "core/utilities/EnumExtensions.h"
#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace vexium {

namespace {

template <class T> T ParseName(const nlohmann::json& json, const char* key) {
    return EnumExtensions::ParseEnum<T>(json.at(key).get<std::string>());
}

EnemyDamageableKind ParseDamageableKind(const std::string& name) {
    if (name == "Enemy") {
        return EnemyDamageableKind::Enemy;
    }
    if (name == "Dividor") {
        return EnemyDamageableKind::Dividor;
    }
    throw std::invalid_argument("unknown damageable \"" + name + "\"");
}

std::shared_ptr<const EnemyStatsSO> ParseStats(const nlohmann::json& json) {
    EnemyStatsSO stats;
    stats.hiddenGoldAmount = json.at("hiddenGoldAmount").get<int>();
    stats.deathType = ParseName<EnemyDeathType>(json, "deathType");
    stats.damage = json.at("damage").get<int>();
    stats.attackSpeed = json.at("attackSpeed").get<float>();
    stats.moveSpeed = json.at("moveSpeed").get<float>();
    stats.maxHP = json.at("maxHP").get<int>();
    stats.poofSize = json.at("poofSize").get<float>();
    stats.experienceLootType = ParseName<ExperienceLootType>(json, "experienceLootType");
    return std::make_shared<const EnemyStatsSO>(stats);
}

} // namespace

EnemyTemplate EnemyTemplateLibrary::FromJson(const nlohmann::json& json, EnemyType expected) {
    EnemyTemplate parsed;
    parsed.enemyType = ParseName<EnemyType>(json, "enemyType");
    if (parsed.enemyType != expected) {
        throw std::invalid_argument("the file describes " + json.at("enemyType").get<std::string>());
    }
    const nlohmann::json& templ = json.at("template");
    parsed.isBoss = templ.at("isBoss").get<bool>();
    parsed.isMiniBoss = templ.at("isMiniBoss").get<bool>();
    parsed.isElite = templ.at("isElite").get<bool>();
    parsed.damageType = ParseName<EnemyDamageType>(templ, "damageType");
    parsed.unavailableToKillByEvents = templ.at("unavailableToKillByEvents").get<bool>();
    parsed.damageable = ParseDamageableKind(templ.at("damageable").get<std::string>());
    parsed.colliderRadius = templ.at("colliderRadius").get<float>();
    parsed.scale = templ.at("scale").get<float>();
    parsed.sprite = templ.at("sprite").get<std::string>();
    if (!(parsed.colliderRadius > 0.0f) || !(parsed.scale > 0.0f)) {
        throw std::invalid_argument("the hit box radius and the scale must be above 0");
    }
    parsed.stats = ParseStats(json.at("stats"));
    return parsed;
}

EnemyTemplateLibrary EnemyTemplateLibrary::Load(const engine::Resources& assets) {
    EnemyTemplateLibrary library;
    for (const EnumNameEntry<EnemyType>& kind : EnumNames<EnemyType>::entries) {
        if (kind.value == EnemyType::Undefined) {
            continue;
        }
        const std::string path = std::string(kAssetFolder) + std::string(kind.name);
        const std::optional<nlohmann::json> json = assets.LoadJson(path);
        if (!json) {
            engine::Log::Error("Enemy templates: \"" + path + "\" could not be read; " +
                               std::string(kind.name) + " cannot spawn");
            continue;
        }
        try {
            library.templates_.emplace(kind.value, FromJson(*json, kind.value));
        } catch (const std::exception& error) {
            engine::Log::Error("Enemy templates: \"" + path + "\" is not sound: " + error.what());
        }
    }
    return library;
}

const EnemyTemplate* EnemyTemplateLibrary::Find(EnemyType type) const {
    const auto found = templates_.find(type);
    return found != templates_.end() ? &found->second : nullptr;
}

} // namespace vexium
