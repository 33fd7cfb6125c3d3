#include "menus/weaponry/NotEnoughPrompt.h"

#if __has_include("menus/notenough/NotEnoughResources.h")
#include "menus/notenough/NotEnoughResources.h"
#define VEXIUM_HAS_NOT_ENOUGH_PROMPT 1
#endif

namespace vexium {

void ShowNotEnoughPrompt([[maybe_unused]] RequiredResource resource) {
#ifdef VEXIUM_HAS_NOT_ENOUGH_PROMPT
    if (NotEnoughResources* const prompt = NotEnoughResources::I()) {
        prompt->Show(resource);
    }
#endif
}

} // namespace vexium
