/*
 * Reads the stat icon list from JSON, keeping the entries in file order, duplicates included,
 * because the first entry of a type is the one that counts.
 */
#include "rewards/CardStatIconsSO.h"

#include "core/utilities/JsonEnumField.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

CardStatIconsSO CardStatIconsSO::FromJson(const nlohmann::json& json) {
    CardStatIconsSO icons;
    for (const engine::JsonValue& entry : engine::JsonValue(json)["icons"].Elements()) {
        icons.cardStatIcons.push_back(
            CardStatIcons{JsonEnumField<CardStatType>(entry["cardType"]), entry["statIcon"].String()});
    }
    return icons;
}

} // namespace vexium
