/*
 * Keeps a synergy's settings in a single Values bundle, filled at construction and read through
 * const getters, part of which fulfil ISynergyConfig. Getters that return references or raw
 * pointers give no ownership, so callers must not use the results after the data behind them is
 * gone. Tiers are reached either one by one through a checked index or all together as a list.
 */
#pragma once

#include "engine/persist/JsonValue.h"
#include "powers/synergies/ISynergyConfig.h"
#include "powers/synergies/SynergyConfigParts.h"
#include "powers/synergies/SynergyTierConfigSo.h"

#include <memory>
#include <vector>

namespace vexium {

// One synergy's configuration: its scheme, what it acts on, what it depends on, how it is shown and
// its tiers.
class SynergyConfigSo : public ISynergyConfig {
public:
    struct Values {
        SynergyType synergyType = SynergyType::RicochetSynergy;
        SynergyDependenceScheme synergyDependenceScheme = SynergyDependenceScheme::AugmentAugment;
        SynergyUnit synergyTargetUnit;
        SynergyViewInformation synergyViewInformation;
        std::vector<SynergyDependence> synergyDependencies;
        // Copying a configuration copies these pointers, not the tiers; the copies share the same
        // constant tier objects.
        std::vector<std::shared_ptr<const SynergyTierConfigSo>> synergyTierConfigs;
    };

    SynergyConfigSo() = default;
    explicit SynergyConfigSo(Values values) : values_(std::move(values)) {}

    // One entry of the synergies file; throws naming the field for a missing or unknown value.
    static SynergyConfigSo FromJson(const engine::JsonValue& root);

    SynergyType AttachedSynergyType() const override { return values_.synergyType; }
    SynergyDependenceScheme DependenceScheme() const override { return values_.synergyDependenceScheme; }
    const SynergyUnit& SynergyTargetUnit() const override { return values_.synergyTargetUnit; }
    const std::vector<SynergyDependence>& SynergyDependencies() const override {
        return values_.synergyDependencies;
    }
    // An index outside the list gives nullptr instead of throwing. With three tiers, 0 to 2 return
    // a tier, while -1 and 3 return nullptr, so callers must check the result.
    const ISynergyTier* GetSynergyTier(int index) const override {
        const std::vector<std::shared_ptr<const SynergyTierConfigSo>>& tiers = values_.synergyTierConfigs;
        return index >= 0 && static_cast<std::size_t>(index) < tiers.size()
                   ? tiers[static_cast<std::size_t>(index)].get()
                   : nullptr;
    }

    virtual const SynergyViewInformation& AttachedViewInformation() const {
        return values_.synergyViewInformation;
    }
    // Builds a new vector on each call, in the same order as the indexes of GetSynergyTier. The
    // pointers in it do not keep the tiers alive.
    virtual std::vector<const ISynergyTier*> SynergyTierConfigs() const {
        std::vector<const ISynergyTier*> tiers;
        for (const std::shared_ptr<const SynergyTierConfigSo>& tier : values_.synergyTierConfigs) {
            tiers.push_back(tier.get());
        }
        return tiers;
    }
    virtual int SynergyTiersCount() const { return static_cast<int>(values_.synergyTierConfigs.size()); }

private:
    Values values_;
};

} // namespace vexium
