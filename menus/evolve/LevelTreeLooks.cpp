/*
 * Builds perk icon names by one scheme for both enums, so a basic and an advanced perk of equal
 * name would share a sprite.
 */
#include "menus/evolve/LevelTreeLooks.h"

#include "core/utilities/EnumExtensions.h"

namespace vexium {

std::string LevelTreeLooks::SimpleSprite(TreePerks type, bool bought) {
    return "Perk" + EnumExtensions::NameOf(type) + (bought ? "" : "Locked");
}

std::string LevelTreeLooks::AdvancedSprite(TreePerksAdvanced type, bool bought) {
    return "Perk" + EnumExtensions::NameOf(type) + (bought ? "" : "Locked");
}

} // namespace vexium
