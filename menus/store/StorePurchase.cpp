/*
 * Small steps shared by the store's purchase buttons: click sound, toasts, a connection check and
 * the price colour. Singletons and the text reference are looked up at call time and tested for
 * null, so a scene without one of them skips that effect.
 */
#include "menus/store/StorePurchase.h"

#include "core/ui/AffordabilityTint.h"
#include "flow/playback/AudioManager.h"
#include "menus/MenuGlobalText.h"
#include "menus/notenough/NotEnoughResourcesText.h"
#include "online/Advertisement.h"
#include "online/platform/NetworkConnectionHelper.h"

#include <string>

namespace vexium::store_purchase {

void PlayClick() {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->ClickFX();
    }
}

void ShowNotEnough(std::string_view resource) {
    if (NotEnoughResourcesText* const toast = NotEnoughResourcesText::I()) {
        toast->Display(resource);
    }
}

bool HasInternetOrSay() {
    // The answer depends on the connection alone: with no toast object to show the message, it is
    // still false.
    if (NetworkConnectionHelper::HasInternetConnection()) {
        return true;
    }
    if (MenuGlobalText* const toast = MenuGlobalText::I()) {
        toast->ShowErrorText(std::string(Advertisement::NoInternetText));
    }
    return false;
}

void TintPrice(const engine::Ref<engine::Text>& price, long long amount, long long asked) {
    if (engine::Text* const text = price.Get()) {
        text->SetColor(AffordabilityTint(amount, asked));
    }
}

} // namespace vexium::store_purchase
