#include "weapons/WeaponSO.h"

#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "weapons/WeaponStatsController.h"

#include <algorithm>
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
    WeaponTuning t;
    json.at("projectileSpeed").get_to(t.projectileSpeed);
    json.at("projectileCount").get_to(t.projectileCount);
    json.at("spread").get_to(t.spread);
    json.at("attackDamage").get_to(t.attackDamage);
    json.at("attackRange").get_to(t.attackRange);
    json.at("rpm").get_to(t.rpm);
    json.at("clipSize").get_to(t.clipSize);
    json.at("reloadTime").get_to(t.reloadTime);
    json.at("critChance").get_to(t.critChance);
    json.at("knockBackChance").get_to(t.knockBackChance);
    json.at("slowAmount").get_to(t.slowAmount);
    json.at("menuStatPriceMultiplier").get_to(t.menuStatPriceMultiplier);
    json.at("damageMultiplier").get_to(t.damageMultiplier);
    json.at("attackSpeedMultiplier").get_to(t.attackSpeedMultiplier);
    json.at("critChanceMultiplier").get_to(t.critChanceMultiplier);
    json.at("knockBackMultiplier").get_to(t.knockBackMultiplier);
    return t;
}

std::string WeaponSO::AssetPath(std::string_view name) {
    return "Weapons/" + std::string(name);
}

std::shared_ptr<WeaponSO> WeaponSO::Load(const engine::Resources& assets, std::string_view name,
                                         engine::Prefab weaponTemplate) {
    const std::string path = AssetPath(name);
    const std::optional<nlohmann::json> json = assets.LoadJson(path);
    if (!json) {
        engine::Log::Error("The weapon config " + path + " could not be read.");
        return nullptr;
    }
    try {
        return std::make_shared<WeaponSO>(std::string(name), WeaponTuning::FromJson(*json),
                                          std::move(weaponTemplate));
    } catch (const nlohmann::json::exception& error) {
        engine::Log::Error("The weapon config " + path + " is incomplete: " + error.what());
        return nullptr;
    }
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
