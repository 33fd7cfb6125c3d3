/*
 * Builds the synergy list from its JSON data, keeping the order of the entries, which decides
 * which of two configurations for one synergy comes later and so wins in the container service's
 * index.
 */
#include "powers/synergies/SynergiesContainerSo.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

namespace {

// The highest top tier the data may set; FromJson uses 1 as the lowest.
constexpr int kMaxSynergyTierLimit = 100;

} // namespace

std::optional<SynergiesContainerSo> SynergiesContainerSo::Load(const engine::Resources& assets) {
    return LoadDataFile<SynergiesContainerSo>(assets, kAssetPath,
                                              {"synergies", "no synergy has a configuration"});
}

SynergiesContainerSo SynergiesContainerSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    std::vector<std::shared_ptr<const SynergyConfigSo>> configs;
    for (const engine::JsonValue& entry : root["synergyConfigs"].Elements()) {
        configs.push_back(std::make_shared<const SynergyConfigSo>(SynergyConfigSo::FromJson(entry)));
    }
    return SynergiesContainerSo(root["maxSynergyTier"].IntIn(1, kMaxSynergyTierLimit), std::move(configs));
}

} // namespace vexium
