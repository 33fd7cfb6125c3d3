#pragma once

#include "engine/persist/Resources.h"
#include "powers/model/AugmentsToSynergiesContainerSo.h"
#include "powers/synergies/SynergyConfigSo.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace vexium {

// Every synergy's configuration, in the file's order, and the tier at which a synergy is maxed.
class SynergiesContainerSo {
public:
    static constexpr std::string_view kAssetPath = "Powers/Synergies";

    SynergiesContainerSo() = default;
    SynergiesContainerSo(int maxSynergyTier, std::vector<std::shared_ptr<const SynergyConfigSo>> configs)
        : maxSynergyTier_(maxSynergyTier), synergyConfigs_(std::move(configs)) {}

    // The data file; none (and an error in the log) when it cannot be read.
    static std::optional<SynergiesContainerSo> Load(const engine::Resources& assets);
    // Throws naming the field for a missing or unknown value.
    static SynergiesContainerSo FromJson(const nlohmann::json& json);

    int MaxSynergyTier() const { return maxSynergyTier_; }
    std::size_t Count() const { return synergyConfigs_.size(); }
    const std::vector<std::shared_ptr<const SynergyConfigSo>>& SynergyConfigs() const {
        return synergyConfigs_;
    }
    auto begin() const { return synergyConfigs_.begin(); }
    auto end() const { return synergyConfigs_.end(); }

    const std::shared_ptr<const AugmentsToSynergiesContainerSo>& AugmentsToSynergiesContainer() const {
        return augmentsToSynergiesContainer_;
    }
    // Scene set-up: the same two-way map the rewards read.
    void SetAugmentsToSynergiesContainer(std::shared_ptr<const AugmentsToSynergiesContainerSo> map) {
        augmentsToSynergiesContainer_ = std::move(map);
    }

private:
    int maxSynergyTier_ = 0;
    std::shared_ptr<const AugmentsToSynergiesContainerSo> augmentsToSynergiesContainer_;
    std::vector<std::shared_ptr<const SynergyConfigSo>> synergyConfigs_;
};

} // namespace vexium
