#include "data/augments/StatsByAugmentSO.h"

#include "core/utilities/JsonEnumField.h"
#include "engine/persist/JsonValue.h"

#include <vector>

namespace vexium {

StatsByAugmentSO StatsByAugmentSO::FromJson(const nlohmann::json& json) {
    std::vector<CardsTable::KeyValuePair> stored;
    for (const engine::JsonValue& entry : engine::JsonValue(json)["cards"].Elements()) {
        const engine::JsonValue stats = entry["stats"];
        ShopCardSO card;
        card.heroMoveSpeed = stats.FloatOr("heroMoveSpeed", 0.0f);
        card.heroMaxHP = stats.FloatOr("heroMaxHP", 0.0f);
        card.heroDodgeChance = stats.FloatOr("heroDodgeChance", 0.0f);
        card.heroArmor = stats.FloatOr("heroArmor", 0.0f);
        card.heroRegen = stats.FloatOr("heroRegen", 0.0f);
        card.weaponAttackRange = stats.FloatOr("weaponAttackRange", 0.0f);
        card.weaponAttackSpeed = stats.FloatOr("weaponAttackSpeed", 0.0f);
        card.weaponAttackDamage = stats.FloatOr("weaponAttackDamage", 0.0f);
        card.weaponReloadTime = stats.FloatOr("weaponReloadTime", 0.0f);
        card.weaponCritChance = stats.FloatOr("weaponCritChance", 0.0f);
        card.enemyDamage = stats.FloatOr("enemyDamage", 0.0f);
        card.enemyMoveSpeed = stats.FloatOr("enemyMoveSpeed", 0.0f);
        card.enemiesOnScreen = stats.FloatOr("enemiesOnScreen", 0.0f);
        card.xpDrop = stats.FloatOr("xpDrop", 0.0f);
        stored.emplace_back(JsonEnumField<AugmentType>(entry["augment"]),
                            std::make_shared<const ShopCardSO>(card));
    }
    return StatsByAugmentSO(CardsTable(std::move(stored)));
}

} // namespace vexium
