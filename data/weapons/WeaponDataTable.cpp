#include "data/weapons/WeaponDataTable.h"

#include "core/utilities/DataFileLoader.h"
#include "core/utilities/JsonEnumField.h"
#include "engine/persist/JsonValue.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace vexium {

namespace {

// Levels and prices far above any weapon of the game; a level or price below its least has no use.
constexpr int kMaxLevel = 1000;
constexpr int kMaxShardPrice = 100000;
constexpr int kMaxCoins = 100000000;

} // namespace

std::optional<WeaponDataTable> WeaponDataTable::Load(const engine::Resources& assets) {
    return LoadDataFile<WeaponDataTable>(assets, kAssetPath, "Weapon data");
}

WeaponDataTable WeaponDataTable::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    WeaponDataTable table;
    for (const engine::JsonValue& slot : root["augmentSlots"].Elements()) {
        table.augmentSlots_.push_back(JsonEnumField<AugmentType>(slot));
    }
    for (const engine::JsonValue& stat : root["weaponStats"].Elements()) {
        table.weaponStats_.push_back(WeaponStat{stat["name"].String(),
                                                JsonEnumField<WeaponStatsType>(stat["type"]),
                                                stat["level"].IntIn(1, kMaxLevel)});
    }
    for (const engine::JsonValue& weapon : root["weapons"].Elements()) {
        WeaponVariant variant;
        variant.Name = weapon["name"].String();
        variant.Type = JsonEnumField<WeaponType>(weapon["type"]);
        variant.Tier = JsonEnumField<ItemTier>(weapon["tier"]);
        variant.Description = weapon["description"].String();
        variant.Level = weapon["level"].IntIn(0, kMaxLevel);
        variant.ShardsAmount = 0;
        variant.AugmentSlots = table.augmentSlots_;
        variant.Stats = table.weaponStats_;
        if (table.FindDefaultWeapon(variant.Type) != nullptr) {
            weapon.Fail("weapon \"" + variant.Name + "\" is listed twice");
        }
        table.defaultWeapons_.push_back(std::move(variant));
    }
    for (const engine::JsonValue& opening : root["slotOpeningLevels"].Elements()) {
        const SlotOpening slot{opening["level"].IntIn(1, kMaxLevel), opening["slot"].Int()};
        if (slot.slot < 0 || slot.slot >= static_cast<int>(table.augmentSlots_.size())) {
            opening.Fail("level " + std::to_string(slot.level) + " opens slot " + std::to_string(slot.slot) +
                         ", which no weapon has");
        }
        table.slotOpenings_.push_back(slot);
    }
    for (const engine::JsonValue& level : root["statLevels"].Elements()) {
        table.statLevels_.push_back(level.IntIn(1, kMaxLevel));
    }
    table.everyLevelIsStatLevelFrom_ = root["everyLevelIsStatLevelFrom"].IntIn(1, kMaxLevel);
    table.evolveShardsToUnlock_ = root["evolveShardsToUnlock"].IntIn(1, kMaxShardPrice);
    table.evolveShardsPerLevel_ = root["evolveShardsPerLevel"].IntIn(1, kMaxShardPrice);
    const engine::JsonValue badge = root["statBadge"];
    table.statBadgeCoinsBelowPrice_ = badge["coinsBelowPrice"].IntIn(0, kMaxCoins);
    for (const engine::JsonValue& rule : badge["rules"].Elements()) {
        StatBadgeRule parsed{JsonEnumField<WeaponStatsType>(rule["type"]),
                             rule["minWeaponLevel"].IntIn(0, kMaxLevel), std::nullopt};
        if (const auto maxStatLevel = rule.Find("maxStatLevel")) {
            parsed.maxStatLevel = maxStatLevel->IntIn(0, kMaxLevel);
        }
        table.statBadgeRules_.push_back(parsed);
    }
    if (table.defaultWeapons_.empty()) {
        root["weapons"].Fail("lists no weapons");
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
