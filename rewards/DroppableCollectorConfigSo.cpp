#include "rewards/DroppableCollectorConfigSo.h"

#include "rewards/RewardsAssetLoader.h"

#include <vector>

namespace vexium {

DroppableCollectorConfigSo DroppableCollectorConfigSo::FromJson(const nlohmann::json& json) {
    std::vector<DistancesTable::KeyValuePair> stored;
    for (const nlohmann::json& entry : json.at("collectionDistances")) {
        stored.emplace_back(ParseEnumField<DroppableType>(entry, "droppableType"),
                            entry.at("distance").get<float>());
    }
    return DroppableCollectorConfigSo(json.at("checkDelay").get<float>(),
                                      json.at("autoCollectMode").get<bool>(),
                                      DistancesTable(std::move(stored)));
}

} // namespace vexium
