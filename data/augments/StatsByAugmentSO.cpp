#include "data/augments/StatsByAugmentSO.h"

#include "core/utilities/JsonEnumField.h"
#include "engine/persist/JsonValue.h"

#include <vector>

namespace vexium {

namespace {

// A card's stat is a percentage added to the run's modifier of that stat: taking away more than the
// whole stat, or adding more than ten times it, is no card's doing.
float Percent(const engine::JsonValue& stats, std::string_view key) {
    const std::optional<engine::JsonValue> field = stats.Find(key);
    return field ? field->FloatIn(-100.0f, 1000.0f) : 0.0f;
}

} // namespace

StatsByAugmentSO StatsByAugmentSO::FromJson(const nlohmann::json& json) {
    std::vector<CardsTable::KeyValuePair> stored;
    for (const engine::JsonValue& entry : engine::JsonValue(json)["cards"].Elements()) {
        const engine::JsonValue stats = entry["stats"];
        ShopCardSO card;
        card.heroMoveSpeed = Percent(stats, "heroMoveSpeed");
        card.heroMaxHP = Percent(stats, "heroMaxHP");
        card.heroDodgeChance = Percent(stats, "heroDodgeChance");
        card.heroArmor = Percent(stats, "heroArmor");
        card.heroRegen = Percent(stats, "heroRegen");
        card.weaponAttackRange = Percent(stats, "weaponAttackRange");
        card.weaponAttackSpeed = Percent(stats, "weaponAttackSpeed");
        card.weaponAttackDamage = Percent(stats, "weaponAttackDamage");
        card.weaponReloadTime = Percent(stats, "weaponReloadTime");
        card.weaponCritChance = Percent(stats, "weaponCritChance");
        card.enemyDamage = Percent(stats, "enemyDamage");
        card.enemyMoveSpeed = Percent(stats, "enemyMoveSpeed");
        card.enemiesOnScreen = Percent(stats, "enemiesOnScreen");
        card.xpDrop = Percent(stats, "xpDrop");
        stored.emplace_back(JsonEnumField<AugmentType>(entry["augment"]),
                            std::make_shared<const ShopCardSO>(card));
    }
    return StatsByAugmentSO(CardsTable(std::move(stored)));
}

} // namespace vexium
