/*
 * Draws an augment's tier frame and icon and remembers which augment it shows, which other classes
 * such as the tooltip read back from the view. Render has one path for the Heal option and one for
 * real augments; the selection outline is switched separately and is not touched by Render.
 */
#include "rewards/AugmentView.h"

#include "data/augments/AugmentsDataController.h"

#include <stdexcept>

namespace vexium {

namespace {

// The tier's hexagonal frame; empty without the frames or for a tier they lack.
std::string Frame(const AugmentsDataController& augments, ItemTier tier) {
    // A tier without a frame is reported by an exception; it becomes an empty sprite id here so
    // that the icon is still drawn.
    try {
        return augments.GetAugmentRarityView(tier).HexagonalSprite();
    } catch (const std::out_of_range&) {
        return {};
    }
}

} // namespace

void AugmentView::Render(vexium::AugmentType type) {
    // Stored before any early return, so the view reports the right type even when nothing could
    // be drawn.
    augmentType_ = type;
    const AugmentsDataController* const augments = AugmentsDataController::I();
    engine::Image* const icon = icon_.Get();
    engine::Image* const background = background_.Get();
    if (type == vexium::AugmentType::None) {
        if (background != nullptr && augments != nullptr) {
            background->SetSpriteId(Frame(*augments, ItemTier::Common));
        }
        if (icon != nullptr) {
            icon->SetSpriteId(healSprite);
            // Alpha must be restored, since an earlier augment without a sprite may have left the
            // icon at 0.
            icon->SetAlpha(1.0f);
        }
        return;
    }
    if (augments == nullptr) {
        return;
    }
    const AugmentVariant variant = augments->GetAugmentByType(type);
    if (background != nullptr) {
        background->SetSpriteId(Frame(*augments, variant.Tier));
    }
    if (icon != nullptr) {
        const std::string sprite = augments->GetAugmentSpriteByType(type);
        icon->SetSpriteId(sprite);
        // An icon with no sprite is made fully transparent rather than drawn as an empty image.
        icon->SetAlpha(sprite.empty() ? 0.0f : 1.0f);
    }
}

void AugmentView::Select() {
    if (engine::GameObject* const outline = outline_.Get()) {
        outline->SetActive(true);
    }
}

void AugmentView::Deselect() {
    if (engine::GameObject* const outline = outline_.Get()) {
        outline->SetActive(false);
    }
}

} // namespace vexium
