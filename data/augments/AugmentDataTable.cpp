#include "data/augments/AugmentDataTable.h"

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

// The menus stop offering evolves at an augment's top level; neither it nor a shard price can be 0.
constexpr int kMaxLevel = 1000;
constexpr int kMaxShardPrice = 100000;

} // namespace

std::optional<AugmentDataTable> AugmentDataTable::Load(const engine::Resources& assets) {
    return LoadDataFile<AugmentDataTable>(assets, kAssetPath, "Augment data");
}

AugmentDataTable AugmentDataTable::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    AugmentDataTable table;
    table.evolveShardsToUnlock_ = root["evolveShardsToUnlock"].IntIn(1, kMaxShardPrice);
    table.evolveShardsPerLevel_ = root["evolveShardsPerLevel"].IntIn(1, kMaxShardPrice);
    for (const engine::JsonValue& augment : root["augments"].Elements()) {
        AugmentVariant variant;
        variant.Type = JsonEnumField<AugmentType>(augment["type"]);
        variant.Name = augment["name"].String();
        variant.Description = augment["description"].String();
        variant.Tier = JsonEnumField<ItemTier>(augment["tier"]);
        variant.Class = JsonEnumField<AugmentClass>(augment["class"]);
        variant.MaxLevel = augment["maxLevel"].IntIn(1, kMaxLevel);
        for (const engine::JsonValue& stat : augment["stats"].Elements()) {
            variant.Stats.push_back(AugmentStat{stat["name"].String(), stat["baseValue"].Float(),
                                                stat["multiplier"].Float(), stat["isPercentage"].Bool()});
        }
        if (!IsAugment(variant.Type)) {
            augment["type"].Fail("\"" + variant.Name + "\" is a slot marker, not an augment");
        }
        const bool listed =
            std::any_of(table.defaultAugments_.begin(), table.defaultAugments_.end(),
                        [&variant](const AugmentVariant& other) { return other.Type == variant.Type; });
        if (listed) {
            augment.Fail("augment \"" + variant.Name + "\" is listed twice");
        }
        table.defaultAugments_.push_back(std::move(variant));
    }
    if (table.defaultAugments_.empty()) {
        root["augments"].Fail("lists no augments");
    }
    return table;
}

int AugmentDataTable::EvolveShardsPrice(int level) const {
    return level == 0 ? evolveShardsToUnlock_ : evolveShardsPerLevel_ * level;
}

} // namespace vexium
