/*
 * Fills one popup card with its frame sprite, icon sprite and name, skipping whichever part has no
 * live object so that the others still update.
 */
#include "popups/unlockaugment/UnlockAugmentItem.h"

namespace vexium {

void UnlockAugmentItem::Enable(const std::string& aHolder, const std::string& aSprite,
                               const std::string& aName) {
    if (engine::Image* const holder = augmentHolder_.Get()) {
        holder->SetSpriteId(aHolder);
    }
    if (engine::Image* const image = augmentImage_.Get()) {
        image->SetSpriteId(aSprite);
    }
    if (engine::Text* const name = augmentName_.Get()) {
        name->SetText(aName);
    }
}

} // namespace vexium
