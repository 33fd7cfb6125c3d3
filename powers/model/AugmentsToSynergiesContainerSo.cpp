#include "powers/model/AugmentsToSynergiesContainerSo.h"

#include "core/utilities/JsonEnumField.h"
#include "engine/persist/JsonValue.h"

#include <vector>

namespace vexium {

AugmentsToSynergiesContainerSo AugmentsToSynergiesContainerSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    std::vector<AugmentsTable::KeyValuePair> augments;
    for (const engine::JsonValue& entry : root["augmentsToSynergies"].Elements()) {
        augments.emplace_back(JsonEnumField<AugmentType>(entry["augment"]),
                              JsonEnumField<SynergyType>(entry["synergy"]));
    }
    std::vector<SynergiesTable::KeyValuePair> synergies;
    for (const engine::JsonValue& entry : root["synergiesToAugments"].Elements()) {
        synergies.emplace_back(JsonEnumField<SynergyType>(entry["synergy"]),
                               JsonEnumField<AugmentType>(entry["augment"]));
    }
    return AugmentsToSynergiesContainerSo(AugmentsTable(std::move(augments)),
                                          SynergiesTable(std::move(synergies)));
}

} // namespace vexium
