/*
 * Reads weapon configs from data files and turns their authored tuning into the stats a weapon
 * uses during a run. Loading goes from asset path to parsed JSON to range-checked tuning, which is
 * stored beside the weapon's template. The stat formulas depend on that tuning and a
 * WeaponStatSources value, and the overloads without sources first ask the bound stats controller
 * for them. Binding a controller is therefore what makes upgrades and run percentages count.
 */
#include "weapons/WeaponSO.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"
#include "engine/persist/Resources.h"
#include "engine/platform/Random.h"
#include "weapons/WeaponStatsController.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace vexium {

namespace {

// The ranges in which a weapon's tuning is of any use: a speed, range or rate of 0 makes a weapon
// that never hits, the upper bounds lie far above any weapon of the game.
constexpr float kLeast = 0.01f;
constexpr float kMaxSpeed = 1000.0f;
constexpr float kMaxRange = 1000.0f;
constexpr float kMaxRpm = 60000.0f;
constexpr float kMaxSeconds = 600.0f;
constexpr float kMaxSlow = 95.0f;
constexpr int kMaxPellets = 50;
// Also bounds damageMultiplier, as kMaxRpm also bounds attackSpeedMultiplier, so changing either
// limit affects two fields.
constexpr int kMaxDamage = 1000000;
constexpr int kMaxClip = 10000;
constexpr int kMaxPrice = 1000000;

// Each added term of a stat converts to an integer on its own, toward zero.
int Truncate(float value) {
    return static_cast<int>(value);
}

} // namespace

WeaponTuning WeaponTuning::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    // The defaults are overwritten field by field below; a read that throws leaves this local
    // behind, so a partly filled tuning is never returned.
    WeaponTuning t;
    t.projectileSpeed = root["projectileSpeed"].FloatIn(kLeast, kMaxSpeed);
    t.projectileCount = root["projectileCount"].IntIn(1, kMaxPellets);
    t.spread = root["spread"].FloatIn(0.0f, 180.0f);
    t.attackDamage = root["attackDamage"].IntIn(1, kMaxDamage);
    t.attackRange = root["attackRange"].FloatIn(kLeast, kMaxRange);
    t.rpm = root["rpm"].FloatIn(kLeast, kMaxRpm);
    t.clipSize = root["clipSize"].IntIn(1, kMaxClip);
    t.reloadTime = root["reloadTime"].FloatIn(0.0f, kMaxSeconds);
    t.critChance = root["critChance"].FloatIn(0.0f, 100.0f);
    t.knockBackChance = root["knockBackChance"].FloatIn(0.0f, 100.0f);
    // A slow of all the hero's speed would hold it still while the weapon works.
    t.slowAmount = root["slowAmount"].FloatIn(0.0f, kMaxSlow);
    t.menuStatPriceMultiplier = root["menuStatPriceMultiplier"].IntIn(1, kMaxPrice);
    t.damageMultiplier = root["damageMultiplier"].FloatIn(0.0f, static_cast<float>(kMaxDamage));
    t.attackSpeedMultiplier = root["attackSpeedMultiplier"].FloatIn(0.0f, kMaxRpm);
    t.critChanceMultiplier = root["critChanceMultiplier"].FloatIn(0.0f, 100.0f);
    t.knockBackMultiplier = root["knockBackMultiplier"].FloatIn(0.0f, 100.0f);
    return t;
}

std::string WeaponSO::AssetPath(std::string_view name) {
    return "Weapons/" + std::string(name);
}

std::optional<nlohmann::json> WeaponSO::LoadJson(const engine::Resources& assets, std::string_view name) {
    return LoadDataFile<nlohmann::json>(assets, AssetPath(name), kLogOwner,
                                        [](const nlohmann::json& json) { return json; });
}

std::shared_ptr<WeaponSO> WeaponSO::FromJson(std::string_view name, const nlohmann::json& json,
                                             engine::Prefab weaponTemplate) {
    return std::make_shared<WeaponSO>(std::string(name), WeaponTuning::FromJson(json),
                                      std::move(weaponTemplate));
}

std::shared_ptr<WeaponSO> WeaponSO::Load(const engine::Resources& assets, std::string_view name,
                                         engine::Prefab weaponTemplate) {
    // The callback moves the template out of a parameter captured by reference, so it must run at
    // most once per call.
    return LoadDataFile<std::shared_ptr<WeaponSO>>(
               assets, AssetPath(name), kLogOwner,
               [&](const nlohmann::json& json) { return FromJson(name, json, std::move(weaponTemplate)); })
        .value_or(nullptr);
}

WeaponSO::WeaponSO(std::string name, WeaponTuning tuning, engine::Prefab weaponTemplate)
    : name_(std::move(name)), tuning_(tuning), weaponTemplate_(std::move(weaponTemplate)) {}

void WeaponSO::SetStatsController(WeaponStatsController* controller) {
    statsController_.Reset(controller);
}

WeaponStatsController* WeaponSO::StatsController() const {
    return statsController_.Get();
}

// The level bonus and the percentage bonus lose their fractions separately. With attackDamage 15,
// damageMultiplier 1.5, level 3 and 10 percent, the bonuses 4.5 and 1.5 become 4 and 1, giving 20;
// adding them before truncating would give 21.
int WeaponSO::AttackDamage(const WeaponStatSources& s) const {
    const float base = static_cast<float>(tuning_.attackDamage);
    return tuning_.attackDamage + Truncate(tuning_.damageMultiplier * s.damageLevel) +
           Truncate(base / 100.0f * s.weaponAttackDamage);
}

float WeaponSO::AttackRange(const WeaponStatSources& s) const {
    return tuning_.attackRange + tuning_.attackRange / 100.0f * s.weaponAttackRange;
}

// The percentage applies to the authored rate alone, not to the level bonus: rpm 120 with 50
// percent, multiplier 6 and level 5 gives 120 + 60 + 30 = 210.
float WeaponSO::Coefficient(const WeaponStatSources& s) const {
    return tuning_.rpm + tuning_.rpm / 100.0f * s.weaponAttackSpeed +
           tuning_.attackSpeedMultiplier * s.attackSpeedLevel;
}

// Needs a rate above 0, which the authored minimum ensures when all sources are 0. A rate of 120
// gives 0.5 seconds.
float WeaponSO::IntervalBetweenRounds(const WeaponStatSources& s) const {
    return 1.0f / (Coefficient(s) / 60.0f);
}

// A negative percentage shortens the reload: 2 seconds at -25 gives 1.5.
float WeaponSO::ReloadTime(const WeaponStatSources& s) const {
    return tuning_.reloadTime + tuning_.reloadTime / 100.0f * s.weaponReloadTime;
}

float WeaponSO::CritProbability(const WeaponStatSources& s) const {
    // Summed in percent and capped only after conversion to a fraction: 10 + 2 * 3 + 10 / 100 * 50
    // = 21 gives 0.21, while a sum of 60 gives 0.4.
    const float percent = tuning_.critChance + tuning_.critChanceMultiplier * s.critChanceLevel +
                          tuning_.critChance / 100.0f * s.weaponCritChance;
    return std::min(percent / 100.0f, kCritChanceCap);
}

// The level multiplies the chance instead of adding to it, so level 0, which includes having no
// controller bound, means no knock-back. A chance of 5 at level 4 gives 0.2.
float WeaponSO::KnockBackProbability(const WeaponStatSources& s) const {
    return tuning_.knockBackChance * s.knockBackLevel / 100.0f;
}

// Gathered anew for each stat query, so a changed run percentage shows in the next one.
WeaponStatSources WeaponSO::Sources() const {
    const WeaponStatsController* const controller = statsController_.Get();
    return controller != nullptr ? controller->Sources() : WeaponStatSources{};
}

bool WeaponSO::RollBelow(engine::Random& random, float probability) {
    // The strict comparison makes probability 0 fail even when the draw is exactly 0.
    return random.Value() < probability;
}

} // namespace vexium
