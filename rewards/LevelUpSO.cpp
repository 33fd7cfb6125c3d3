/*
 * Builds the level curve from its JSON: both fields are read before either is checked, so a
 * missing second field is reported ahead of a non-positive first one.
 */
#include "rewards/LevelUpSO.h"

#include "engine/persist/JsonValue.h"

namespace vexium {

LevelUpSO LevelUpSO::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    const int firstTenLevels = root["firstTenLevels"].Int();
    const int fromTenAndAhead = root["fromTenAndAhead"].Int();
    if (firstTenLevels <= 0) {
        root["firstTenLevels"].Fail("the curve factor must be above 0");
    }
    if (fromTenAndAhead <= 0) {
        root["fromTenAndAhead"].Fail("the curve factor must be above 0");
    }
    return LevelUpSO(firstTenLevels, fromTenAndAhead);
}

} // namespace vexium
