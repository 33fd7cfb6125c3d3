/*
 * Indexes the loaded synergy configurations by synergy and answers lookups from that index.
 * SetContainers has to come before InitializeService, which builds the index once. The index
 * shares ownership of the configurations, and the lists handed out hold plain pointers to them.
 */
#include "powers/synergies/SynergiesContainerService.h"

#include <algorithm>
#include <stdexcept>

namespace vexium {

void SynergiesContainerService::InitializeService() {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    synergiesConfigs_.clear();
    // The service already counts as initialized here, so containers set afterwards are not indexed
    // by another call.
    if (!synergiesContainer_) {
        return;
    }
    for (const std::shared_ptr<const SynergyConfigSo>& config : *synergiesContainer_) {
        const SynergyType type = config->AttachedSynergyType();
        const auto entry =
            std::ranges::find(synergiesConfigs_, type, [](const auto& pair) { return pair.first; });
        if (entry != synergiesConfigs_.end()) {
            // Replacing in place keeps the first position: configurations A1, B, A2, where A1 and
            // A2 share a synergy, give the index A2, B.
            entry->second = config;
        } else {
            synergiesConfigs_.emplace_back(type, config);
        }
    }
}

// Callers that cannot be sure of a configuration ask ContainsKey first, as the exception is the
// only sign of a missing one.
const ISynergyConfig& SynergiesContainerService::GetSynergy(SynergyType synergyType) const {
    const auto entry =
        std::ranges::find(synergiesConfigs_, synergyType, [](const auto& pair) { return pair.first; });
    if (entry == synergiesConfigs_.end()) {
        throw std::out_of_range("no configuration of " + EnumExtensions::NameOf(synergyType));
    }
    return *entry->second;
}

bool SynergiesContainerService::ContainsKey(SynergyType synergyType) const {
    return std::ranges::find(synergiesConfigs_, synergyType, [](const auto& pair) { return pair.first; }) !=
           synergiesConfigs_.end();
}

std::vector<SynergyType> SynergiesContainerService::SynergyKeys() const {
    std::vector<SynergyType> keys;
    for (const auto& [type, config] : synergiesConfigs_) {
        keys.push_back(type);
    }
    return keys;
}

std::vector<const ISynergyConfig*> SynergiesContainerService::SynergyConfigs() const {
    std::vector<const ISynergyConfig*> configs;
    for (const auto& [type, config] : synergiesConfigs_) {
        configs.push_back(config.get());
    }
    return configs;
}

// Reads the container rather than the index, so it works before InitializeService and includes
// configurations that were replaced: A1, B, A2 gives all three here.
std::vector<const ISynergyConfig*> SynergiesContainerService::Configs() const {
    std::vector<const ISynergyConfig*> configs;
    if (synergiesContainer_) {
        for (const std::shared_ptr<const SynergyConfigSo>& config : *synergiesContainer_) {
            configs.push_back(config.get());
        }
    }
    return configs;
}

} // namespace vexium
