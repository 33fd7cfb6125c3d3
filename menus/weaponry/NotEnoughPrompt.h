#pragma once

#include "menus/RequiredResource.h"

namespace vexium {

// Opens the menu's not-enough prompt for a resource the player is short of; nothing while the menu
// has no prompt.
void ShowNotEnoughPrompt(RequiredResource resource);

} // namespace vexium
