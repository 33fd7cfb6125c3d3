/*
 * Builds the two lookup tables between augments and synergies from separate JSON lists, then
 * checks them against each other. The map is assembled before the checks because they need lookups
 * in both directions, whatever the order of the entries in the file.
 */
#include "powers/model/AugmentsToSynergiesContainerSo.h"

#include "core/utilities/EnumExtensions.h"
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
    AugmentsToSynergiesContainerSo map(AugmentsTable(std::move(augments)),
                                       SynergiesTable(std::move(synergies)));
    // The level-up pick reads a recipe through the synergy-to-augment table and the panels go back
    // through the other one: a pair that one table contradicts would show one augment and count another.
    for (const engine::JsonValue& entry : root["synergiesToAugments"].Elements()) {
        const SynergyType synergy = JsonEnumField<SynergyType>(entry["synergy"]);
        const AugmentType augment = map[synergy];
        // Only a contradiction fails. If synergy S names augment A while A names synergy T, the
        // entry is reported; if A has no entry in the other table, the pair passes.
        if (map.ContainsKey(augment) && map[augment] != synergy) {
            entry.Fail(EnumExtensions::NameOf(synergy) + " names " + EnumExtensions::NameOf(augment) +
                       ", whose synergy in augmentsToSynergies is " + EnumExtensions::NameOf(map[augment]));
        }
    }
    // The reverse pass finds what the first cannot. Say augments A and B both name synergy S, and
    // S names A: the first pass sees S and A agree, and only this one reaches B, whose synergy
    // leads back to A.
    for (const engine::JsonValue& entry : root["augmentsToSynergies"].Elements()) {
        const AugmentType augment = JsonEnumField<AugmentType>(entry["augment"]);
        const SynergyType synergy = map[augment];
        if (map.ContainsKey(synergy) && map[synergy] != augment) {
            entry.Fail(EnumExtensions::NameOf(augment) + " names " + EnumExtensions::NameOf(synergy) +
                       ", whose augment in synergiesToAugments is " + EnumExtensions::NameOf(map[synergy]));
        }
    }
    return map;
}

} // namespace vexium
