#pragma once

#include "data/augments/SaveAugmentDataClass.h"
#include "data/evolve/SaveEvolveDataClass.h"
#include "data/experience/SaveExperienceDataClass.h"
#include "data/hub/SaveDataClass.h"
#include "data/locations/LocationProgressDataClass.h"
#include "data/store/SaveShopDataClass.h"
#include "data/weapons/SaveWeaponDataClass.h"
#include "online/platform/CloudSaveDocument.h"

#include <optional>
#include <string>

namespace vexium {

// The progress records of a cloud document, read back and checked. A record absent from the
// document stays empty.
struct CloudProgressRecords {
    std::optional<bool> hasPlayedOnce;
    std::optional<SaveAugmentDataClass> augments;
    std::optional<SaveWeaponDataClass> weapons;
    std::optional<SaveDataClass> main;
    std::optional<SaveExperienceDataClass> experience;
    std::optional<SaveEvolveDataClass> hero;
    std::optional<LocationProgressDataClass> locations;
    std::optional<SaveShopDataClass> shop;

    // Every present record read back, or nothing (and the reason) when any of them is damaged or of
    // another kind: a document is taken whole or not at all.
    static std::optional<CloudProgressRecords> Decode(const CloudSaveDocument& document, std::string& error);
};

} // namespace vexium
