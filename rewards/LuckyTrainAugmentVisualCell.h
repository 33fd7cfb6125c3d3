#pragma once

#include "data/augments/AugmentVariant.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace vexium {

// One cell of the lucky train reel: the augment's icon on its tier's square frame, its level, and the
// winner's frame.
class LuckyTrainAugmentVisualCell : public engine::Component {
public:
    static constexpr float WinScale = 1.1f;

    void UpdateCellInforation(const std::string& augmentSprite, const std::string& raritySprite,
                              int augmentLevel, const AugmentVariant& augment);
    // The winner's frame, and the cell growing to 1.1 and back, each way over half of `animTime`.
    void AnimateWinCell(float animTime);
    void ToDefaultState();

    const AugmentVariant& AugmentVariantCache() const { return augmentVariantCache_; }

    // Template set-up.
    void SetParts(engine::Image& augmentImage, engine::Image& rarityImage, engine::Text& levelText,
                  engine::GameObject& winImage) {
        augmentImage_ = augmentImage;
        augmentRarityImage_ = rarityImage;
        augmentLevelText_ = levelText;
        winImageRect_ = winImage;
    }

protected:
    void OnDisable() override { winTween_.Kill(); }

private:
    engine::Ref<engine::Image> augmentImage_;
    engine::Ref<engine::Image> augmentRarityImage_;
    engine::Ref<engine::Text> augmentLevelText_;
    engine::Ref<engine::GameObject> winImageRect_;
    AugmentVariant augmentVariantCache_;
    engine::Tween winTween_;
};

} // namespace vexium
