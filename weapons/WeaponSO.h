#pragma once

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "weapons/WeaponStatSources.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Random;
class Resources;
} // namespace engine

namespace vexium {

class WeaponStatsController;

// The authored values of one weapon kind.
struct WeaponTuning {
    float projectileSpeed = 0.0f;
    // Pellets per shot (the Shotgun's).
    int projectileCount = 1;
    // Degrees: the Shotgun's pellet step, the Rifle's largest deviation.
    float spread = 0.0f;
    int attackDamage = 0;
    // World units.
    float attackRange = 0.0f;
    // Shots per minute.
    float rpm = 60.0f;
    int clipSize = 1;
    // Seconds.
    float reloadTime = 0.0f;
    // Percent.
    float critChance = 0.0f;
    // Percent per KnockBack stat level.
    float knockBackChance = 0.0f;
    // Percent of the hero's speed taken while the weapon slows it.
    float slowAmount = 0.0f;
    // Coins per stat level in the weaponry.
    int menuStatPriceMultiplier = 0;
    // Added per stat level.
    float damageMultiplier = 0.0f;
    float attackSpeedMultiplier = 0.0f;
    float critChanceMultiplier = 0.0f;
    // Shown in the weaponry only.
    float knockBackMultiplier = 0.0f;

    // Every field is required; throws engine::JsonFieldError naming a missing, mistyped or out-of-range
    // one.
    static WeaponTuning FromJson(const nlohmann::json& json);
};

// The config of one weapon kind, shared by every weapon object of that kind in a run (the main
// hand, a second copy and the hero clone's copy). Its name is data: it selects the bullet pool.
// Besides the authored values it derives the live stats of the run from the stats controller of
// the weapon that bound itself last (all of them read the same run record and saved weapon); with
// none bound the derived stats are the authored ones.
class WeaponSO {
public:
    // The chance of a crit never rises above this.
    static constexpr float kCritChanceCap = 0.4f;

    WeaponSO(std::string name, WeaponTuning tuning, engine::Prefab weaponTemplate);

    // Where the configs are: "Weapons/<name>".
    static std::string AssetPath(std::string_view name);
    // Who reads the configs, as the log names it.
    static constexpr const char* kLogOwner = "Weapon config";
    // The data file of the config named `name`; nothing, with an error logged, when it is missing.
    static std::optional<nlohmann::json> LoadJson(const engine::Resources& assets, std::string_view name);
    // The config from its data file's content; throws naming the field when it is incomplete.
    static std::shared_ptr<WeaponSO> FromJson(std::string_view name, const nlohmann::json& json,
                                              engine::Prefab weaponTemplate);
    // Both of the above; nullptr, with an error logged naming the file and the field, when the
    // file is missing or incomplete.
    static std::shared_ptr<WeaponSO> Load(const engine::Resources& assets, std::string_view name,
                                          engine::Prefab weaponTemplate);

    const std::string& Name() const { return name_; }
    const WeaponTuning& Tuning() const { return tuning_; }

    // Set by each weapon of this kind when it is set up and on every augment level change.
    void SetStatsController(WeaponStatsController* controller);
    WeaponStatsController* StatsController() const;

    const engine::Prefab& Weapon() const { return weaponTemplate_; }
    float ProjectileSpeed() const { return tuning_.projectileSpeed; }
    int ProjectileCount() const { return tuning_.projectileCount; }
    float DirectionSpread() const { return tuning_.spread; }
    // The authored clip; a weapon keeps its own grown clip for the run.
    int ClipSize() const { return tuning_.clipSize; }

    // The weaponry shows these and the multipliers below.
    int AttackDamageMenu() const { return tuning_.attackDamage; }
    float AttackSpeedMenu() const { return tuning_.rpm; }
    float CritChanceMenu() const { return tuning_.critChance; }
    float KnockBackChanceMenu() const { return tuning_.knockBackChance; }
    float SlowAmount() const { return tuning_.slowAmount; }
    int StatPriceMultiplier() const { return tuning_.menuStatPriceMultiplier; }
    float DamageMultiplier() const { return tuning_.damageMultiplier; }
    float AttackSpeedMultiplier() const { return tuning_.attackSpeedMultiplier; }
    float CritChanceMultiplier() const { return tuning_.critChanceMultiplier; }
    float KnockBackMultiplier() const { return tuning_.knockBackMultiplier; }

    // Live stats of the run.
    int AttackDamage() const { return AttackDamage(Sources()); }
    float AttackRange() const { return AttackRange(Sources()); }
    // Seconds between two shots.
    float IntervalBetweenRounds() const { return IntervalBetweenRounds(Sources()); }
    float ReloadTime() const { return ReloadTime(Sources()); }
    // A fresh roll on every call.
    bool CritChance(engine::Random& random) const { return RollBelow(random, CritProbability(Sources())); }
    bool IsKnockBack(engine::Random& random) const {
        return RollBelow(random, KnockBackProbability(Sources()));
    }

    // The same from given sources.
    int AttackDamage(const WeaponStatSources& s) const;
    float AttackRange(const WeaponStatSources& s) const;
    // Shots per minute.
    float Coefficient(const WeaponStatSources& s) const;
    float IntervalBetweenRounds(const WeaponStatSources& s) const;
    float ReloadTime(const WeaponStatSources& s) const;
    // In [0, kCritChanceCap].
    float CritProbability(const WeaponStatSources& s) const;
    float KnockBackProbability(const WeaponStatSources& s) const;

private:
    WeaponStatSources Sources() const;
    // True when a uniform value in [0, 1] is below `probability`.
    static bool RollBelow(engine::Random& random, float probability);

    std::string name_;
    WeaponTuning tuning_;
    engine::Prefab weaponTemplate_;
    engine::Ref<WeaponStatsController> statsController_;
};

} // namespace vexium
