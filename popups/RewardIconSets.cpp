/*
 * Reads the table that maps reward kinds to icon pictures and validates it row by row. Load wraps
 * the result in a shared, read-only object, while FromJson rejects the whole table at the first
 * bad row.
 */
#include "popups/RewardIconSets.h"

#include "core/utilities/DataFileLoader.h"
#include "core/utilities/EnumExtensions.h"
#include "core/utilities/JsonEnumField.h"
#include "engine/persist/JsonValue.h"

#include <algorithm>
#include <optional>

namespace vexium {

std::shared_ptr<const RewardIconSets> RewardIconSets::Load(const engine::Resources& assets) {
    std::optional<RewardIconSets> sets = LoadDataFile<RewardIconSets>(
        assets, kAssetPath, {"Reward icons", "the reward icons show no picture"});
    // The returned pointer is never null: a failed load yields an empty table, so users must
    // handle a table without a first set.
    return std::make_shared<const RewardIconSets>(sets ? std::move(*sets) : RewardIconSets{});
}

RewardIconSets RewardIconSets::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    const engine::JsonValue rows = root["rewardTypeToSprites"];
    RewardIconSets sets;
    for (const engine::JsonValue& row : rows.Elements()) {
        RewardTypeToSprite set;
        set.type = JsonEnumField<RewardTypes>(row["type"]);
        // Compares with the rows accepted so far, so the second row of a repeated kind is the one
        // reported.
        if (std::any_of(sets.rewardTypeToSprites.begin(), sets.rewardTypeToSprites.end(),
                        [&set](const RewardTypeToSprite& other) { return other.type == set.type; })) {
            row["type"].Fail(EnumExtensions::NameOf(set.type) + " has an icon set already");
        }
        set.sprite = row["sprite"].String();
        if (set.sprite.empty()) {
            row["sprite"].Fail("an icon needs a picture");
        }
        // Holder and glow are optional and become empty strings when left out, unlike the picture.
        set.holder = row.StringOr("holder", "");
        set.glow = row.StringOr("glow", "");
        // File order is kept, which decides the set that serves as the fallback.
        sets.rewardTypeToSprites.push_back(std::move(set));
    }
    if (sets.rewardTypeToSprites.empty()) {
        rows.Fail("the first set is every other kind's fallback, so the table needs one");
    }
    return sets;
}

} // namespace vexium
