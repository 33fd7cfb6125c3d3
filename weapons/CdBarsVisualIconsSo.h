#pragma once

#include "core/collections/GenericDictionary.h"
#include "weapons/CdBarVisualType.h"

#include <string>
#include <utility>

namespace vexium {

// How the ammo counters show one icon set.
struct CdBarVisualInformation {
    std::string iconSprite;
    float iconScaleSingleWeapon = 1.0f;
    float iconScaleDoubleWeapon = 1.0f;

    bool operator==(const CdBarVisualInformation&) const = default;
};

// The icon set of each cooldown bar kind.
class CdBarsVisualIconsSo {
public:
    using VisualInformationDict = GenericDictionary<CdBarVisualType, CdBarVisualInformation>;

    explicit CdBarsVisualIconsSo(VisualInformationDict visualInformation)
        : visualInformationDict_(std::move(visualInformation)) {}

    // nullptr for a kind the asset lacks.
    const CdBarVisualInformation* GetVisualIcon(CdBarVisualType type) const {
        return visualInformationDict_.Find(type);
    }

private:
    VisualInformationDict visualInformationDict_;
};

} // namespace vexium
