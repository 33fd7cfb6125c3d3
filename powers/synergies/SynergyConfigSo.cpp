/*
 * Builds one synergy's configuration from its JSON object. FromJson fills a local Values step by
 * step, handing the target unit and each dependency to the two helpers above it and making one
 * shared, constant tier object per element of the tier list. The finished bundle is moved into the
 * result, so an exception partway through leaves no half-filled configuration behind.
 */
#include "powers/synergies/SynergyConfigSo.h"

#include "core/utilities/JsonEnumField.h"

namespace vexium {

namespace {

constexpr int kMaxSynergyDependenceLevel = 1000;

// The kind of dependence is required, but the other keys only replace defaults when present. An
// entry of kind FromCard that names just a card still carries Pistol as its weapon, so read the
// kind first to know which of the three types counts.
SynergyDependence SynergyDependenceFromJson(const engine::JsonValue& entry) {
    SynergyDependence dependence;
    dependence.synergyDependence = JsonEnumField<SynergyDependenceType>(entry["dependence"]);
    if (entry.Contains("card")) {
        dependence.cardDependenceType = JsonEnumField<PowerUpCardType>(entry["card"]);
    }
    if (entry.Contains("weapon")) {
        dependence.weaponDependenceType = JsonEnumField<WeaponType>(entry["weapon"]);
    }
    if (entry.Contains("augment")) {
        dependence.augmentDependenceType = JsonEnumField<AugmentType>(entry["augment"]);
    }
    // An absent level stays at the struct's default of 1; a given one is read with bounds 0 and
    // 1000.
    if (entry.Contains("levelNeeded")) {
        dependence.levelNeeded = entry["levelNeeded"].IntIn(0, kMaxSynergyDependenceLevel);
    }
    if (entry.Contains("isSingleReach")) {
        dependence.isSingleReach = entry["isSingleReach"].Bool();
    }
    return dependence;
}

// Works like the dependency reader: the unit kind decides which type field means something, and
// types the entry leaves out keep their defaults.
SynergyUnit SynergyUnitFromJson(const engine::JsonValue& entry) {
    SynergyUnit unit;
    unit.synergyUnitType = JsonEnumField<SynergyUnitType>(entry["unit"]);
    if (entry.Contains("card")) {
        unit.cardDependenceType = JsonEnumField<PowerUpCardType>(entry["card"]);
    }
    if (entry.Contains("weapon")) {
        unit.weaponDependenceType = JsonEnumField<WeaponType>(entry["weapon"]);
    }
    if (entry.Contains("augment")) {
        unit.augmentDependenceType = JsonEnumField<AugmentType>(entry["augment"]);
    }
    return unit;
}

} // namespace

SynergyConfigSo SynergyConfigSo::FromJson(const engine::JsonValue& root) {
    Values values;
    values.synergyType = JsonEnumField<SynergyType>(root["synergyType"]);
    values.synergyDependenceScheme = JsonEnumField<SynergyDependenceScheme>(root["dependenceScheme"]);
    values.synergyTargetUnit = SynergyUnitFromJson(root["targetUnit"]);
    const engine::JsonValue view = root["view"];
    // The four strings are matched to SynergyViewInformation by position, so reordering that
    // struct's members would swap texts and icons without a compile error.
    values.synergyViewInformation = {view["name"].String(), view["description"].String(),
                                     view["iconEnabled"].String(), view["iconDisabled"].String()};
    for (const engine::JsonValue& entry : root["dependencies"].Elements()) {
        values.synergyDependencies.push_back(SynergyDependenceFromJson(entry));
    }
    for (const engine::JsonValue& entry : root["tiers"].Elements()) {
        // Tiers keep the order of the file, so its first element is the one GetSynergyTier(0)
        // returns.
        values.synergyTierConfigs.push_back(std::make_shared<const SynergyTierConfigSo>(
            JsonEnumField<SynergyReachBehaviour>(entry["reachBehaviour"]),
            SynergyTierInformationCell{entry["name"].String(), entry["description"].String()}));
    }
    return SynergyConfigSo(std::move(values));
}

} // namespace vexium
