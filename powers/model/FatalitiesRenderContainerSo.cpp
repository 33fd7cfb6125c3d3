/*
 * Reads the picture list into a table from fatality to sprite id; an entry that fails to read
 * throws out of the loop, so no partial table is returned.
 */
#include "powers/model/FatalitiesRenderContainerSo.h"

#include "core/utilities/JsonEnumField.h"
#include "engine/persist/JsonValue.h"

#include <vector>

namespace vexium {

FatalitiesRenderContainerSo FatalitiesRenderContainerSo::FromJson(const nlohmann::json& json) {
    std::vector<RendersTable::KeyValuePair> stored;
    for (const engine::JsonValue& entry : engine::JsonValue(json)["renders"].Elements()) {
        stored.emplace_back(JsonEnumField<FatalityType>(entry["fatalityType"]), entry["sprite"].String());
    }
    return FatalitiesRenderContainerSo(RendersTable(std::move(stored)));
}

} // namespace vexium
