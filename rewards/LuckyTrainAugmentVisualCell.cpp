/*
 * Fills a reel cell with its pictures, level text and augment, and runs its win animation; a part
 * whose reference is empty is skipped.
 */
#include "rewards/LuckyTrainAugmentVisualCell.h"

#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenBindings.h"

namespace vexium {

void LuckyTrainAugmentVisualCell::UpdateCellInforation(const std::string& augmentSprite,
                                                       const std::string& raritySprite, int augmentLevel,
                                                       const AugmentVariant& augment) {
    if (engine::Image* const icon = augmentImage_.Get()) {
        icon->SetSpriteId(augmentSprite);
    }
    if (engine::Image* const frame = augmentRarityImage_.Get()) {
        frame->SetSpriteId(raritySprite);
    }
    if (engine::Text* const level = augmentLevelText_.Get()) {
        level->SetText("Lvl: " + std::to_string(augmentLevel));
    }
    augmentVariantCache_ = augment;
}

void LuckyTrainAugmentVisualCell::AnimateWinCell(float animTime) {
    if (engine::GameObject* const win = winImageRect_.Get()) {
        win->SetActive(true);
    }
    winTween_.Kill();
    // Two yoyo loops are one way out and one back: with animTime 0.6 the cell grows for 0.3 s and
    // shrinks for 0.3 s. SetUpdate(true) makes it ignore the time scale.
    winTween_ = engine::TweenScale(GetTransform(), WinScale, animTime * 0.5f)
                    .SetEase(engine::Ease::InCubic)
                    .SetLoops(2, engine::LoopType::Yoyo)
                    .SetUpdate(true);
}

void LuckyTrainAugmentVisualCell::ToDefaultState() {
    // Killed first, or a running tween would overwrite the scale set next; killing alone leaves
    // the cell at whatever size it had reached.
    winTween_.Kill();
    GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (engine::GameObject* const win = winImageRect_.Get()) {
        win->SetActive(false);
    }
}

} // namespace vexium
