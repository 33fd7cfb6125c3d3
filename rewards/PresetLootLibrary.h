#pragma once

#include "core/types/EnemyType.h"
#include "rewards/PresetLootContainerSo.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string_view>

namespace vexium {

// The enemy kinds that carry a preset drop, each with its container of per-location tables.
class PresetLootLibrary {
public:
    static constexpr std::string_view kAssetPath = "Loot/PresetLoot";

    // Throws when a container is refused or a kind is named twice.
    static PresetLootLibrary FromJson(const nlohmann::json& json);

    // nullptr for a kind without a preset drop.
    std::shared_ptr<const PresetLootContainerSo> Find(EnemyType type) const {
        const auto found = containers_.find(type);
        return found != containers_.end() ? found->second : nullptr;
    }
    void Add(std::shared_ptr<const PresetLootContainerSo> container) {
        containers_[container->enemyType] = std::move(container);
    }

private:
    std::map<EnemyType, std::shared_ptr<const PresetLootContainerSo>> containers_;
};

} // namespace vexium
