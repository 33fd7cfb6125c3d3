/*
 * Pairs a reach behaviour with a tier's name and description, set at construction and read back
 * through virtual getters that a derived tier can override.
 */
#pragma once

#include "powers/synergies/ISynergyConfig.h"
#include "powers/synergies/SynergyConfigParts.h"

#include <utility>

namespace vexium {

// One tier of a synergy: what reaching it does (configuration only) and its words.
class SynergyTierConfigSo : public ISynergyTier {
public:
    // A default tier has behaviour None and the filler words of SynergyTierInformationCell, "Tier
    // 1" and "Lorem Ipsum".
    SynergyTierConfigSo() = default;
    SynergyTierConfigSo(SynergyReachBehaviour reachBehaviour, SynergyTierInformationCell information)
        : synergyReachBehaviour_(reachBehaviour), synergyTierInformation_(std::move(information)) {}

    virtual SynergyReachBehaviour ReachBehaviour() const { return synergyReachBehaviour_; }
    virtual const SynergyTierInformationCell& SynergyTierInformation() const {
        return synergyTierInformation_;
    }

private:
    SynergyReachBehaviour synergyReachBehaviour_ = SynergyReachBehaviour::None;
    SynergyTierInformationCell synergyTierInformation_;
};

} // namespace vexium
