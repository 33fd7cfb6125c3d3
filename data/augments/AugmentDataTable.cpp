#include "data/augments/AugmentDataTable.h"

#include "core/utilities/EnumExtensions.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <array>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace vexium {

namespace {

template <class T> T ParseName(const nlohmann::json& json, const char* key) {
    return EnumExtensions::ParseEnum<T>(json.at(key).get<std::string>());
}

} // namespace

std::optional<AugmentDataTable> AugmentDataTable::Load(const engine::Resources& assets) {
    const std::optional<nlohmann::json> json = assets.LoadJson(kAssetPath);
    if (!json) {
        engine::Log::Error("Augment data: the table \"" + std::string(kAssetPath) + "\" could not be read");
        return std::nullopt;
    }
    try {
        return FromJson(*json);
    } catch (const std::exception& error) {
        engine::Log::Error("Augment data: the table \"" + std::string(kAssetPath) +
                           "\" is not sound: " + error.what());
        return std::nullopt;
    }
}

AugmentDataTable AugmentDataTable::FromJson(const nlohmann::json& json) {
    AugmentDataTable table;
    table.evolveShardsToUnlock_ = json.at("evolveShardsToUnlock").get<int>();
    table.evolveShardsPerLevel_ = json.at("evolveShardsPerLevel").get<int>();
    for (const nlohmann::json& augment : json.at("augments")) {
        AugmentVariant variant;
        variant.Type = ParseName<AugmentType>(augment, "type");
        variant.Name = augment.at("name").get<std::string>();
        variant.Description = augment.at("description").get<std::string>();
        variant.Tier = ParseName<ItemTier>(augment, "tier");
        variant.Class = ParseName<AugmentClass>(augment, "class");
        variant.MaxLevel = augment.at("maxLevel").get<int>();
        for (const nlohmann::json& stat : augment.at("stats")) {
            variant.Stats.push_back(
                AugmentStat{stat.at("name").get<std::string>(), stat.at("baseValue").get<float>(),
                            stat.at("multiplier").get<float>(), stat.at("isPercentage").get<bool>()});
        }
        if (!IsAugment(variant.Type)) {
            throw std::invalid_argument("\"" + variant.Name + "\" is a slot marker, not an augment");
        }
        const bool listed =
            std::any_of(table.defaultAugments_.begin(), table.defaultAugments_.end(),
                        [&variant](const AugmentVariant& other) { return other.Type == variant.Type; });
        if (listed) {
            throw std::invalid_argument("augment \"" + variant.Name + "\" is listed twice");
        }
        table.defaultAugments_.push_back(std::move(variant));
    }
    if (table.defaultAugments_.empty()) {
        throw std::invalid_argument("no augments listed");
    }
    return table;
}

int AugmentDataTable::EvolveShardsPrice(int level) const {
    return level == 0 ? evolveShardsToUnlock_ : evolveShardsPerLevel_ * level;
}

} // namespace vexium
