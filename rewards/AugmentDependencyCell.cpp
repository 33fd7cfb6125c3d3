/*
 * Pushes a recipe augment's look, level and selection into the scene objects the cell was given.
 * Each of those references may be empty or its object gone; that part is then skipped and the
 * others still update.
 */
#include "rewards/AugmentDependencyCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "rewards/AugmentGridCell.h"

namespace vexium {

void AugmentDependencyCell::Setup(const std::string& backgroundSprite, const std::string& iconSprite,
                                  bool active) {
    if (engine::Image* const background = scene_.augmentBackgroundImage.Get()) {
        background->SetSpriteId(backgroundSprite);
    }
    if (engine::Image* const icon = scene_.augmentIcon.Get()) {
        icon->SetSpriteId(iconSprite);
    }
    // The shadow takes the inverse of the flag: active = true hides it.
    if (engine::GameObject* const shadow = scene_.disabledShadow.Get()) {
        shadow->SetActive(!active);
    }
}

void AugmentDependencyCell::SetLevel(int level) {
    if (AugmentGridCell* const cell = scene_.augmentGridCell.Get()) {
        cell->RefreshLevel(level);
    }
}

void AugmentDependencyCell::SetSelection(bool selected) {
    if (engine::GameObject* const frame = scene_.selectedRect.Get()) {
        frame->SetActive(selected);
    }
}

} // namespace vexium
