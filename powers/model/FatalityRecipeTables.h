#pragma once

#include "engine/persist/Resources.h"
#include "powers/model/AugmentsToSynergiesContainerSo.h"
#include "powers/model/FatalitiesAttachedAugmentsConfigSo.h"

#include <memory>
#include <optional>
#include <string>

namespace vexium {

// The recipe table and the augment-synergy map, loaded together because the recipes are only sound
// through the map: every synergy a recipe names must be a key of its synergy-to-augment table.
struct FatalityRecipeTables {
    // nullptr when its file was refused.
    std::shared_ptr<const FatalitiesAttachedAugmentsConfigSo> recipes;
    std::shared_ptr<const AugmentsToSynergiesContainerSo> augmentsToSynergies;

    // Both files; a recipe table naming a synergy the map lacks (or without a map) is refused with an
    // error line naming the recipe and the synergy, and the run goes on without fatalities.
    static FatalityRecipeTables Load(const engine::Resources& assets);
    // What is wrong with the recipes read through the map; none when every recipe synergy has its
    // augment.
    static std::optional<std::string> RecipeFault(const FatalitiesAttachedAugmentsConfigSo& recipes,
                                                  const AugmentsToSynergiesContainerSo* map);
};

} // namespace vexium
