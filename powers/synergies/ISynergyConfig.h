#pragma once

#include "powers/model/SynergyType.h"
#include "powers/synergies/SynergyConfigParts.h"

#include <vector>

namespace vexium {

// One tier of a synergy (a marker the tier assets carry).
class ISynergyTier {
public:
    virtual ~ISynergyTier() = default;
};

// A synergy's configuration as the services read it.
class ISynergyConfig {
public:
    virtual ~ISynergyConfig() = default;

    virtual SynergyType AttachedSynergyType() const = 0;
    virtual SynergyDependenceScheme DependenceScheme() const = 0;
    virtual const SynergyUnit& SynergyTargetUnit() const = 0;
    virtual const std::vector<SynergyDependence>& SynergyDependencies() const = 0;
    // The tier at that list position; nullptr outside the list.
    virtual const ISynergyTier* GetSynergyTier(int index) const = 0;
};

} // namespace vexium
