#pragma once

#include "core/collections/GenericDictionary.h"
#include "rewards/DroppableType.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace vexium {

// How the droppable collector works: seconds between its passes, whether passes collect what is in
// reach, and the reach per pickup kind.
class DroppableCollectorConfigSo {
public:
    static constexpr std::string_view kAssetPath = "Loot/DroppableCollector";

    using DistancesTable = GenericDictionary<DroppableType, float>;

    DroppableCollectorConfigSo() = default;
    DroppableCollectorConfigSo(float checkDelay, bool autoCollectMode, DistancesTable distances)
        : checkDelay_(checkDelay), autoCollectMode_(autoCollectMode),
          collectionDistancesDict_(std::move(distances)) {}

    // Throws for a missing field or an unknown kind.
    static DroppableCollectorConfigSo FromJson(const nlohmann::json& json);

    float CheckDelay() const { return checkDelay_; }
    bool AutoCollectMode() const { return autoCollectMode_; }
    bool ContainsDroppable(DroppableType type) const { return collectionDistancesDict_.ContainsKey(type); }
    // Throws std::out_of_range for a kind without a distance.
    float GetDroppableCollectionDist(DroppableType type) const { return collectionDistancesDict_[type]; }

private:
    float checkDelay_ = 0.2f;
    bool autoCollectMode_ = true;
    DistancesTable collectionDistancesDict_;
};

} // namespace vexium
