#include "rewards/ExperienceValuesConfigurationSo.h"

#include "core/utilities/EnumExtensions.h"
#include "rewards/RewardsAssetLoader.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace vexium {

ExperienceValuesConfigurationSo ExperienceValuesConfigurationSo::FromJson(const nlohmann::json& json) {
    std::vector<ValuesTable::KeyValuePair> stored;
    for (const nlohmann::json& entry : json.at("experienceValues")) {
        const ExperienceLootType size = ParseEnumField<ExperienceLootType>(entry, "experienceLootType");
        const int value = entry.at("value").get<int>();
        if (value <= 0) {
            throw std::invalid_argument("the " + EnumExtensions::NameOf(size) + " orb is worth " +
                                        std::to_string(value) + ": every orb must be worth at least 1");
        }
        stored.emplace_back(size, value);
    }
    return ExperienceValuesConfigurationSo(ValuesTable(std::move(stored)));
}

} // namespace vexium
