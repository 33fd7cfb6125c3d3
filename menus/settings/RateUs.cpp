/*
 * Show remembers which prompt is open, and both buttons end in Answer, which saves the result
 * under that prompt's key and hides the container: closing after Show(3) stores 1 under
 * "RateUsLocation3".
 */
#include "menus/settings/RateUs.h"

#include "engine/core/World.h"
#include "engine/device/Device.h"

namespace vexium {

void RateUs::Show(int index) {
    rateUsIndex_ = index;
    if (engine::GameObject* const container = container_.Get()) {
        container->SetActive(true);
    }
}

void RateUs::OnRateUsClick() {
    GetWorld().System<engine::Device>().OpenUrl(storeUrl_);
    Answer(kRated);
}

void RateUs::OnCloseClick() {
    Answer(kClosed);
}

void RateUs::Answer(int value) {
    GetWorld().Prefs().SetInt(KeyOf(rateUsIndex_), value);
    if (engine::GameObject* const container = container_.Get()) {
        container->SetActive(false);
    }
}

} // namespace vexium
