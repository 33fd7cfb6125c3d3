#pragma once

#include "data/augments/AugmentType.h"
#include "data/weapons/WeaponStat.h"
#include "data/weapons/WeaponStatsType.h"
#include "data/weapons/WeaponVariant.h"
#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>
#include <vector>

namespace vexium {

// The weapon rules that are game data, read from "Data/Weapons": the weapons a new player owns, the
// levels that open augment slots or raise the stats, the evolve price in shards and the conditions of
// the stat badges.
class WeaponDataTable {
public:
    static constexpr std::string_view kAssetPath = "Data/Weapons";

    // Reaching `level` opens slot `slot`.
    struct SlotOpening {
        int level = 0;
        int slot = 0;
    };

    // When a stat's upgrade badge may light: from this weapon level on, and up to this stat level.
    struct StatBadgeRule {
        WeaponStatsType type{};
        int minWeaponLevel = 0;
        std::optional<int> maxStatLevel;
    };

    // Nothing, with an error logged, when the file is missing or holds no sound table.
    static std::optional<WeaponDataTable> Load(const engine::Resources& assets);
    // Throws std::exception for a table that is incomplete or contradicts itself.
    static WeaponDataTable FromJson(const nlohmann::json& json);

    // The template lists every default weapon starts with.
    const std::vector<AugmentType>& AugmentSlots() const { return augmentSlots_; }
    const std::vector<WeaponStat>& WeaponStats() const { return weaponStats_; }
    // The weapons of a new player, in list order, each with its own copies of the template lists.
    const std::vector<WeaponVariant>& DefaultWeapons() const { return defaultWeapons_; }
    const WeaponVariant* FindDefaultWeapon(WeaponType type) const;

    const std::vector<SlotOpening>& SlotOpenings() const { return slotOpenings_; }
    // The slot that reaching `level` opens, if any.
    std::optional<int> SlotOpenedAtLevel(int level) const;
    // Whether reaching `level` raises every stat of the weapon by one.
    bool IsStatLevel(int level) const;
    // The shards that evolving from `level` costs.
    int EvolveShardsPrice(int level) const;

    // The rule of a stat's badge; nullptr for a stat whose badge never lights.
    const StatBadgeRule* FindStatBadgeRule(WeaponStatsType type) const;
    // The badge lights from this many coins below the stat price.
    int StatBadgeCoinsBelowPrice() const { return statBadgeCoinsBelowPrice_; }

private:
    std::vector<AugmentType> augmentSlots_;
    std::vector<WeaponStat> weaponStats_;
    std::vector<WeaponVariant> defaultWeapons_;
    std::vector<SlotOpening> slotOpenings_;
    std::vector<int> statLevels_;
    int everyLevelIsStatLevelFrom_ = 0;
    int evolveShardsToUnlock_ = 0;
    int evolveShardsPerLevel_ = 0;
    std::vector<StatBadgeRule> statBadgeRules_;
    int statBadgeCoinsBelowPrice_ = 0;
};

} // namespace vexium
