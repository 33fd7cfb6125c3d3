#include "menus/weaponry/AugmentsShadowPicker.h"

#include "core/utilities/SceneObjectHelpers.h"

#include <utility>

namespace vexium {

void AugmentsShadowPicker::Show(CollectedDelegate collectedDelegate) {
    SetShown(shadow_, true);
    collectedDelegate_ = std::move(collectedDelegate);
}

void AugmentsShadowPicker::Hide() {
    SetShown(shadow_, false);
    // Taken out first: the callback may show the picker again with a new one.
    const CollectedDelegate callback = std::exchange(collectedDelegate_, nullptr);
    if (callback) {
        callback();
    }
}

void AugmentsShadowPicker::HideWithoutCallback() {
    SetShown(shadow_, false);
    collectedDelegate_ = nullptr;
}

bool AugmentsShadowPicker::IsOpen() const {
    const engine::GameObject* const shadow = shadow_.Get();
    return shadow != nullptr && shadow->ActiveSelf();
}

} // namespace vexium
