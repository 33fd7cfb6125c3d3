/*
 * Remembers the offered type and forwards drawing and selection to the view; without a view,
 * Populate still records the type.
 */
#include "rewards/AugmentButton.h"

namespace vexium {

void AugmentButton::Populate(AugmentType type) {
    augmentType_ = type;
    if (AugmentView* const view = augmentView_.Get()) {
        view->Render(type);
    }
}

void AugmentButton::Select() {
    if (AugmentView* const view = augmentView_.Get()) {
        view->Select();
    }
}

void AugmentButton::Deselect() {
    if (AugmentView* const view = augmentView_.Get()) {
        view->Deselect();
    }
}

} // namespace vexium
