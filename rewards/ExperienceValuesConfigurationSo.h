#pragma once

#include "core/collections/GenericDictionary.h"
#include "core/types/ExperienceLootType.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace vexium {

// The experience one orb of each size grants.
class ExperienceValuesConfigurationSo {
public:
    static constexpr std::string_view kAssetPath = "Loot/ExperienceValues";

    using ValuesTable = GenericDictionary<ExperienceLootType, int>;

    ExperienceValuesConfigurationSo() = default;
    explicit ExperienceValuesConfigurationSo(ValuesTable values) : experienceValuesDict_(std::move(values)) {}

    // Throws for a missing field, an unknown size, or a value of 0 or less: the split of an amount
    // into orbs divides by every size's value.
    static ExperienceValuesConfigurationSo FromJson(const nlohmann::json& json);

    bool ContainsKey(ExperienceLootType type) const { return experienceValuesDict_.ContainsKey(type); }
    // Throws std::out_of_range for a size without a value.
    int operator[](ExperienceLootType type) const { return experienceValuesDict_[type]; }

private:
    ValuesTable experienceValuesDict_;
};

} // namespace vexium
