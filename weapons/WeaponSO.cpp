#include "weapons/WeaponSO.h"

#include "engine/persist/JsonValue.h"
#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "weapons/WeaponStatsController.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

namespace vexium {

namespace {

// Each added term of a stat converts to an integer on its own, toward zero.
int Truncate(float value) {
    return static_cast<int>(value);
}

} // namespace

WeaponTuning WeaponTuning::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    WeaponTuning t;
    t.projectileSpeed = root["projectileSpeed"].Float();
    t.projectileCount = root["projectileCount"].Int();
    t.spread = root["spread"].Float();
    t.attackDamage = root["attackDamage"].Int();
    t.attackRange = root["attackRange"].Float();
    t.rpm = root["rpm"].Float();
    t.clipSize = root["clipSize"].Int();
    t.reloadTime = root["reloadTime"].Float();
    t.critChance = root["critChance"].Float();
    t.knockBackChance = root["knockBackChance"].Float();
    t.slowAmount = root["slowAmount"].Float();
    t.menuStatPriceMultiplier = root["menuStatPriceMultiplier"].Int();
    t.damageMultiplier = root["damageMultiplier"].Float();
    t.attackSpeedMultiplier = root["attackSpeedMultiplier"].Float();
    t.critChanceMultiplier = root["critChanceMultiplier"].Float();
    t.knockBackMultiplier = root["knockBackMultiplier"].Float();
    return t;
}

std::string WeaponSO::AssetPath(std::string_view name) {
    return "Weapons/" + std::string(name);
}

std::optional<nlohmann::json> WeaponSO::LoadJson(const engine::Resources& assets, std::string_view name) {
    engine::JsonParseResult read = assets.ReadJson(AssetPath(name));
    if (!read.Ok()) {
        engine::Log::Error("The weapon config could not be read: " + read.error);
        return std::nullopt;
    }
    return std::move(read.json);
}

std::shared_ptr<WeaponSO> WeaponSO::FromJson(std::string_view name, const nlohmann::json& json,
                                             engine::Prefab weaponTemplate) {
    try {
        return std::make_shared<WeaponSO>(std::string(name), WeaponTuning::FromJson(json),
                                          std::move(weaponTemplate));
    } catch (const std::exception& error) {
        engine::Log::Error("The weapon config '" + engine::Resources::JsonFileOf(AssetPath(name)) +
                           "' is not sound: " + error.what());
        return nullptr;
    }
}

std::shared_ptr<WeaponSO> WeaponSO::Load(const engine::Resources& assets, std::string_view name,
                                         engine::Prefab weaponTemplate) {
    const std::optional<nlohmann::json> json = LoadJson(assets, name);
    return json ? FromJson(name, *json, std::move(weaponTemplate)) : nullptr;
}

WeaponSO::WeaponSO(std::string name, WeaponTuning tuning, engine::Prefab weaponTemplate)
    : name_(std::move(name)), tuning_(tuning), weaponTemplate_(std::move(weaponTemplate)) {}

void WeaponSO::SetStatsController(WeaponStatsController* controller) {
    statsController_.Reset(controller);
}

WeaponStatsController* WeaponSO::StatsController() const {
    return statsController_.Get();
}

int WeaponSO::AttackDamage(const WeaponStatSources& s) const {
    const float base = static_cast<float>(tuning_.attackDamage);
    return tuning_.attackDamage + Truncate(tuning_.damageMultiplier * s.damageLevel) +
           Truncate(base / 100.0f * s.weaponAttackDamage);
}

float WeaponSO::AttackRange(const WeaponStatSources& s) const {
    return tuning_.attackRange + tuning_.attackRange / 100.0f * s.weaponAttackRange;
}

float WeaponSO::Coefficient(const WeaponStatSources& s) const {
    return tuning_.rpm + tuning_.rpm / 100.0f * s.weaponAttackSpeed +
           tuning_.attackSpeedMultiplier * s.attackSpeedLevel;
}

float WeaponSO::IntervalBetweenRounds(const WeaponStatSources& s) const {
    return 1.0f / (Coefficient(s) / 60.0f);
}

float WeaponSO::ReloadTime(const WeaponStatSources& s) const {
    return tuning_.reloadTime + tuning_.reloadTime / 100.0f * s.weaponReloadTime;
}

float WeaponSO::CritProbability(const WeaponStatSources& s) const {
    const float percent = tuning_.critChance + tuning_.critChanceMultiplier * s.critChanceLevel +
                          tuning_.critChance / 100.0f * s.weaponCritChance;
    return std::min(percent / 100.0f, kCritChanceCap);
}

float WeaponSO::KnockBackProbability(const WeaponStatSources& s) const {
    return tuning_.knockBackChance * s.knockBackLevel / 100.0f;
}

WeaponStatSources WeaponSO::Sources() const {
    const WeaponStatsController* const controller = statsController_.Get();
    return controller != nullptr ? controller->Sources() : WeaponStatSources{};
}

bool WeaponSO::RollBelow(engine::Random& random, float probability) {
    return random.Value() < probability;
}

} // namespace vexium
