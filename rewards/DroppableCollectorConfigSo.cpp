/*
 * Builds the collector's settings from JSON, gathering the distance entries into a list first
 * because the constructor takes the whole table at once.
 */
#include "rewards/DroppableCollectorConfigSo.h"

#include "core/utilities/JsonEnumField.h"
#include "engine/persist/JsonValue.h"

#include <vector>

namespace vexium {

DroppableCollectorConfigSo DroppableCollectorConfigSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    std::vector<DistancesTable::KeyValuePair> stored;
    for (const engine::JsonValue& entry : root["collectionDistances"].Elements()) {
        // The lower bound of zero matters to the collector, which reads a negative reach as no
        // reach.
        stored.emplace_back(JsonEnumField<DroppableType>(entry["droppableType"]),
                            entry["distance"].FloatIn(0.0f, 1000.0f));
    }
    return DroppableCollectorConfigSo(root["checkDelay"].FloatIn(0.0f, 60.0f), root["autoCollectMode"].Bool(),
                                      DistancesTable(std::move(stored)));
}

} // namespace vexium
