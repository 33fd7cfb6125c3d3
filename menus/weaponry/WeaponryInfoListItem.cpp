/*
 * Fills a row's two texts, with a colour tag around the name so that only the title takes the
 * tier's colour.
 */
#include "menus/weaponry/WeaponryInfoListItem.h"

#include "core/utilities/SceneObjectHelpers.h"
#include "core/utilities/TierColor.h"

namespace vexium {

void WeaponryInfoListItem::Enable(const AugmentVariant& augment) {
    SetText(title_, "<color=" + TierColor::GetTierColor(augment.Tier) + ">" + augment.Name + "</color>");
    SetText(description_, augment.Description);
}

} // namespace vexium
