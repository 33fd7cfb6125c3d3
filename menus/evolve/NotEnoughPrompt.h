#pragma once

#include "menus/RequiredResource.h"

namespace vexium {

// Tells the player which resource a purchase is short of, through the menu's not-enough prompt
// when the menu has one.
void ShowNotEnoughResources(RequiredResource type);

} // namespace vexium
