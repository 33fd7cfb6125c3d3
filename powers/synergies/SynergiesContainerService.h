#pragma once

#include "core/services/InstantService.h"
#include "powers/model/AugmentsToSynergiesContainerSo.h"
#include "powers/model/SynergyType.h"
#include "powers/synergies/ISynergyConfig.h"
#include "powers/synergies/SynergiesContainerSo.h"

#include <memory>
#include <utility>
#include <vector>

namespace vexium {

// Every synergy's configuration by its synergy, indexed once at start-up.
class SynergiesContainerService : public InstantService {
public:
    // Once: one entry per synergy; a later configuration of the same synergy replaces the earlier one
    // in its place.
    void InitializeService() override;

    // Throws std::out_of_range for a synergy without a configuration.
    const ISynergyConfig& GetSynergy(SynergyType synergyType) const;
    bool ContainsKey(SynergyType synergyType) const;

    // 0 without the synergies file.
    int MaxSynergyTier() const { return synergiesContainer_ ? synergiesContainer_->MaxSynergyTier() : 0; }
    std::size_t Count() const { return synergiesContainer_ ? synergiesContainer_->Count() : 0; }
    // The indexed synergies and their configurations, in index order.
    std::vector<SynergyType> SynergyKeys() const;
    std::vector<const ISynergyConfig*> SynergyConfigs() const;
    // The file's configurations in its order.
    std::vector<const ISynergyConfig*> Configs() const;
    // nullptr without the map.
    const AugmentsToSynergiesContainerSo* AugmentsToSynergiesContainer() const {
        return augmentsToSynergiesContainer_.get();
    }

    // Scene set-up.
    void SetContainers(std::shared_ptr<const SynergiesContainerSo> synergies,
                       std::shared_ptr<const AugmentsToSynergiesContainerSo> augmentsToSynergies) {
        synergiesContainer_ = std::move(synergies);
        augmentsToSynergiesContainer_ = std::move(augmentsToSynergies);
    }

private:
    std::shared_ptr<const SynergiesContainerSo> synergiesContainer_;
    std::shared_ptr<const AugmentsToSynergiesContainerSo> augmentsToSynergiesContainer_;
    std::vector<std::pair<SynergyType, std::shared_ptr<const SynergyConfigSo>>> synergiesConfigs_;
    bool initialized_ = false;
};

} // namespace vexium
