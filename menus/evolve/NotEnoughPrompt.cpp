/*
 * Passes the short resource to the not-enough prompt, and does nothing when the build lacks its
 * header or no instance exists.
 */
#include "menus/evolve/NotEnoughPrompt.h"

#if __has_include("menus/notenough/NotEnoughResources.h")
#include "menus/notenough/NotEnoughResources.h"
#define VEXIUM_HAS_NOT_ENOUGH_RESOURCES 1
#endif

namespace vexium {

void ShowNotEnoughResources([[maybe_unused]] RequiredResource type) {
#ifdef VEXIUM_HAS_NOT_ENOUGH_RESOURCES
    if (NotEnoughResources* const prompt = NotEnoughResources::I()) {
        prompt->Show(type);
    }
#endif
}

} // namespace vexium
