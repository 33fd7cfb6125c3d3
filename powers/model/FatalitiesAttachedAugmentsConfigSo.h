#pragma once

#include "core/collections/GenericDictionary.h"
#include "powers/model/FatalityCardsConfigSo.h"
#include "powers/model/FatalityType.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace vexium {

// The fatality recipes. Every search of the recipes walks them in the table's order and takes the
// first match.
class FatalitiesAttachedAugmentsConfigSo {
public:
    static constexpr std::string_view kAssetPath = "Powers/FatalityRecipes";
    // The level-up panels show the first four synergies of a recipe.
    static constexpr std::size_t RecipeSize = 4;

    using RecipesTable = GenericDictionary<FatalityType, std::shared_ptr<const FatalityCardsConfigSo>>;

    FatalitiesAttachedAugmentsConfigSo() = default;
    explicit FatalitiesAttachedAugmentsConfigSo(RecipesTable recipes)
        : fatalitiesCardsConfigs_(std::move(recipes)) {}

    // Throws for a missing field or an unknown name, and for a recipe of fewer than four synergies.
    static FatalitiesAttachedAugmentsConfigSo FromJson(const nlohmann::json& json);

    std::vector<FatalityType> FatalitiesKeys() const { return fatalitiesCardsConfigs_.Keys(); }
    bool ContainsKey(FatalityType type) const { return fatalitiesCardsConfigs_.ContainsKey(type); }
    // Throws std::out_of_range for a type without a recipe.
    const std::shared_ptr<const FatalityCardsConfigSo>& operator[](FatalityType type) const {
        return fatalitiesCardsConfigs_[type];
    }

private:
    RecipesTable fatalitiesCardsConfigs_;
};

} // namespace vexium
