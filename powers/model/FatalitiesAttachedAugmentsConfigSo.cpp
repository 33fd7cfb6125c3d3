/*
 * Reads the recipe list into a table keyed by fatality, turning names into enum values; a bad
 * entry ends the whole load with an exception, so no partly read table is returned.
 */
#include "powers/model/FatalitiesAttachedAugmentsConfigSo.h"

#include "core/utilities/JsonEnumField.h"
#include "engine/persist/JsonValue.h"

#include <string>

namespace vexium {

FatalitiesAttachedAugmentsConfigSo FatalitiesAttachedAugmentsConfigSo::FromJson(const nlohmann::json& json) {
    std::vector<RecipesTable::KeyValuePair> stored;
    for (const engine::JsonValue& entry : engine::JsonValue(json)["recipes"].Elements()) {
        const FatalityType type = JsonEnumField<FatalityType>(entry["fatalityType"]);
        std::vector<SynergyType> synergies;
        for (const engine::JsonValue& synergy : entry["attachedSynergies"].Elements()) {
            synergies.push_back(JsonEnumField<SynergyType>(synergy));
        }
        // Three synergies are refused (3 < 4); four or five pass, and a fifth is kept.
        if (synergies.size() < RecipeSize) {
            entry["attachedSynergies"].Fail("a recipe names at least " + std::to_string(RecipeSize) +
                                            " synergies");
        }
        // The type is both the key and part of the value, so the two agree. The list is moved away
        // here, so its size has to be checked before.
        stored.emplace_back(type, std::make_shared<const FatalityCardsConfigSo>(
                                      type, std::move(synergies), entry["description"].String()));
    }
    return FatalitiesAttachedAugmentsConfigSo(RecipesTable(std::move(stored)));
}

} // namespace vexium
