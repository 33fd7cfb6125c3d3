/*
 * Turns the JSON list of orb values into the lookup table. Each entry is checked as it is read and
 * the table is built only after the last one, so a bad entry ends in an exception and not in a
 * half-filled configuration.
 */
#include "rewards/ExperienceValuesConfigurationSo.h"

#include "core/utilities/EnumExtensions.h"
#include "core/utilities/JsonEnumField.h"
#include "engine/persist/JsonValue.h"

#include <string>
#include <vector>

namespace vexium {

ExperienceValuesConfigurationSo ExperienceValuesConfigurationSo::FromJson(const nlohmann::json& json) {
    std::vector<ValuesTable::KeyValuePair> stored;
    for (const engine::JsonValue& entry : engine::JsonValue(json)["experienceValues"].Elements()) {
        const ExperienceLootType size = JsonEnumField<ExperienceLootType>(entry["experienceLootType"]);
        const int value = entry["value"].Int();
        // A value of 1 passes; 0 and -5 are refused, and the message names the size and the
        // number.
        if (value <= 0) {
            entry["value"].Fail("the " + EnumExtensions::NameOf(size) + " orb is worth " +
                                std::to_string(value) + ": every orb must be worth at least 1");
        }
        stored.emplace_back(size, value);
    }
    return ExperienceValuesConfigurationSo(ValuesTable(std::move(stored)));
}

} // namespace vexium
