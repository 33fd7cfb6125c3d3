/*
 * Loads the two recipe files, then checks one against the other. A refused map does not stop the
 * recipes from being read; the check afterwards takes whatever map there is, null included. If a
 * recipe fails, only the recipe table is dropped and the map is still returned.
 */
#include "powers/model/FatalityRecipeTables.h"

#include "core/utilities/DataFileLoader.h"
#include "core/utilities/EnumExtensions.h"
#include "engine/platform/Log.h"

namespace vexium {

namespace {

template <class T> std::shared_ptr<const T> LoadRecipeTable(const engine::Resources& assets) {
    // An empty optional becomes nullptr, which is how the holder of the tables sees a refused
    // file.
    std::optional<T> loaded =
        LoadDataFile<T>(assets, T::kAssetPath, {"Fatality recipes", "no fatality joins a run"});
    return loaded ? std::make_shared<const T>(std::move(*loaded)) : nullptr;
}

} // namespace

FatalityRecipeTables FatalityRecipeTables::Load(const engine::Resources& assets) {
    FatalityRecipeTables tables;
    tables.augmentsToSynergies = LoadRecipeTable<AugmentsToSynergiesContainerSo>(assets);
    tables.recipes = LoadRecipeTable<FatalitiesAttachedAugmentsConfigSo>(assets);
    if (tables.recipes) {
        if (const std::optional<std::string> fault =
                RecipeFault(*tables.recipes, tables.augmentsToSynergies.get())) {
            engine::Log::Error("Fatality recipes: '" +
                               engine::Resources::JsonFileOf(FatalitiesAttachedAugmentsConfigSo::kAssetPath) +
                               "' is refused: " + *fault + "; no fatality joins a run");
            tables.recipes = nullptr;
        }
    }
    return tables;
}

// Stops at the first fault in table order. Without a map the first recipe synergy is already at
// fault, while a table with no recipes passes even then. A Rampage recipe naming a MagnetSynergy
// that the map lacks yields a text with both names.
std::optional<std::string>
FatalityRecipeTables::RecipeFault(const FatalitiesAttachedAugmentsConfigSo& recipes,
                                  const AugmentsToSynergiesContainerSo* map) {
    for (const FatalityType type : recipes.FatalitiesKeys()) {
        for (const SynergyType synergy : recipes[type]->AttachedSynergies()) {
            if (map == nullptr || !map->ContainsKey(synergy)) {
                return "the recipe of " + EnumExtensions::NameOf(type) + " names " +
                       EnumExtensions::NameOf(synergy) + ", which no augment has in '" +
                       engine::Resources::JsonFileOf(AugmentsToSynergiesContainerSo::kAssetPath) + "'";
            }
        }
    }
    return std::nullopt;
}

} // namespace vexium
