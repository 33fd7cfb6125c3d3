#include "data/weapons/WeaponDataTable.h"

#include "core/utilities/EnumExtensions.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <array>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace vexium {

namespace {

template <class T> T ParseName(const nlohmann::json& json, const char* key) {
    return EnumExtensions::ParseEnum<T>(json.at(key).get<std::string>());
}

} // namespace

std::optional<WeaponDataTable> WeaponDataTable::Load(const engine::Resources& assets) {
    const std::optional<nlohmann::json> json = assets.LoadJson(kAssetPath);
    if (!json) {
        engine::Log::Error("Weapon data: the table \"" + std::string(kAssetPath) + "\" could not be read");
        return std::nullopt;
    }
    try {
        return FromJson(*json);
    } catch (const std::exception& error) {
        engine::Log::Error("Weapon data: the table \"" + std::string(kAssetPath) +
                           "\" is not sound: " + error.what());
        return std::nullopt;
    }
}

WeaponDataTable WeaponDataTable::FromJson(const nlohmann::json& json) {
    WeaponDataTable table;
    for (const nlohmann::json& slot : json.at("augmentSlots")) {
        table.augmentSlots_.push_back(EnumExtensions::ParseEnum<AugmentType>(slot.get<std::string>()));
    }
    for (const nlohmann::json& stat : json.at("weaponStats")) {
        table.weaponStats_.push_back(WeaponStat{stat.at("name").get<std::string>(),
                                                ParseName<WeaponStatsType>(stat, "type"),
                                                stat.at("level").get<int>()});
    }
    for (const nlohmann::json& weapon : json.at("weapons")) {
        WeaponVariant variant;
        variant.Name = weapon.at("name").get<std::string>();
        variant.Type = ParseName<WeaponType>(weapon, "type");
        variant.Tier = ParseName<ItemTier>(weapon, "tier");
        variant.Description = weapon.at("description").get<std::string>();
        variant.Level = weapon.at("level").get<int>();
        variant.ShardsAmount = 0;
        variant.AugmentSlots = table.augmentSlots_;
        variant.Stats = table.weaponStats_;
        if (table.FindDefaultWeapon(variant.Type) != nullptr) {
            throw std::invalid_argument("weapon \"" + variant.Name + "\" is listed twice");
        }
        table.defaultWeapons_.push_back(std::move(variant));
    }
    for (const nlohmann::json& opening : json.at("slotOpeningLevels")) {
        const SlotOpening slot{opening.at("level").get<int>(), opening.at("slot").get<int>()};
        if (slot.slot < 0 || slot.slot >= static_cast<int>(table.augmentSlots_.size())) {
            throw std::invalid_argument("level " + std::to_string(slot.level) + " opens slot " +
                                        std::to_string(slot.slot) + ", which no weapon has");
        }
        table.slotOpenings_.push_back(slot);
    }
    table.statLevels_ = json.at("statLevels").get<std::vector<int>>();
    table.everyLevelIsStatLevelFrom_ = json.at("everyLevelIsStatLevelFrom").get<int>();
    table.evolveShardsToUnlock_ = json.at("evolveShardsToUnlock").get<int>();
    table.evolveShardsPerLevel_ = json.at("evolveShardsPerLevel").get<int>();
    const nlohmann::json& badge = json.at("statBadge");
    table.statBadgeCoinsBelowPrice_ = badge.at("coinsBelowPrice").get<int>();
    for (const nlohmann::json& rule : badge.at("rules")) {
        StatBadgeRule parsed{ParseName<WeaponStatsType>(rule, "type"), rule.at("minWeaponLevel").get<int>(),
                             std::nullopt};
        if (rule.contains("maxStatLevel")) {
            parsed.maxStatLevel = rule.at("maxStatLevel").get<int>();
        }
        table.statBadgeRules_.push_back(parsed);
    }
    if (table.defaultWeapons_.empty()) {
        throw std::invalid_argument("no weapons listed");
    }
    return table;
}

const WeaponVariant* WeaponDataTable::FindDefaultWeapon(WeaponType type) const {
    const auto found = std::find_if(defaultWeapons_.begin(), defaultWeapons_.end(),
                                    [type](const WeaponVariant& weapon) { return weapon.Type == type; });
    return found != defaultWeapons_.end() ? &*found : nullptr;
}

std::optional<int> WeaponDataTable::SlotOpenedAtLevel(int level) const {
    for (const SlotOpening& opening : slotOpenings_) {
        if (opening.level == level) {
            return opening.slot;
        }
    }
    return std::nullopt;
}

bool WeaponDataTable::IsStatLevel(int level) const {
    return level >= everyLevelIsStatLevelFrom_ ||
           std::find(statLevels_.begin(), statLevels_.end(), level) != statLevels_.end();
}

int WeaponDataTable::EvolveShardsPrice(int level) const {
    return level == 0 ? evolveShardsToUnlock_ : evolveShardsPerLevel_ * level;
}

const WeaponDataTable::StatBadgeRule* WeaponDataTable::FindStatBadgeRule(WeaponStatsType type) const {
    const auto found = std::find_if(statBadgeRules_.begin(), statBadgeRules_.end(),
                                    [type](const StatBadgeRule& rule) { return rule.type == type; });
    return found != statBadgeRules_.end() ? &*found : nullptr;
}

} // namespace vexium
