/*
 * Writes a fatality's name and description into two texts, skipping either one that is not set.
 * The name comes from a lookup in the enum's name table.
 */
#include "rewards/FatalityTooltipDescription.h"

#include "core/types/ItemTier.h"
#include "rewards/ShopCardItem.h"

#include <string>

namespace vexium {

namespace {

// A value that the table does not list comes back as its number, so the tooltip shows digits and
// not an empty name.
std::string NameOf(FatalityType type) {
    for (const EnumNameEntry<FatalityType>& entry : EnumNames<FatalityType>::entries) {
        if (entry.value == type) {
            return std::string(entry.name);
        }
    }
    return std::to_string(static_cast<int>(type));
}

} // namespace

void FatalityTooltipDescription::Populate(const FatalityCardsConfigSo& config) {
    if (engine::Text* const name = fatalityName_.Get()) {
        name->SetText(NameOf(config.AttachedFatalityType()));
        name->SetColor(ShopCardItem::GetColor(ItemTier::Common));
    }
    if (engine::Text* const description = fatalityDescription_.Get()) {
        description->SetText(config.Description());
    }
}

} // namespace vexium
