/*
 * Draws the shard bar from the values its caller passes and fires the animator's fail and success
 * triggers. Enable keeps none of those values, so the bar changes only when it is called again.
 */
#include "menus/weaponry/EvolveProgress.h"

#include "core/utilities/SceneObjectHelpers.h"
#include "menus/weaponry/EvolvePrice.h"

#include <string>

namespace vexium {

void EvolveProgress::Enable(int currentShards, int currentLevel, const std::string& iconSprite,
                            const std::string& shardSprite, bool isMax) {
    // At level 3 the next evolve takes 6 shards, so 4 held give "4/6", a fill of about 0.67 and
    // the short colour.
    const int required = EvolvePrice::ShardsFor(currentLevel);
    if (engine::Image* const shard = scene_.shardTypeImage.Get()) {
        shard->SetSpriteId(shardSprite);
    }
    if (engine::Image* const icon = scene_.iconImage.Get()) {
        icon->GetGameObject().SetActive(!iconSprite.empty());
        icon->SetSpriteId(iconSprite);
    }
    SetText(scene_.current,
            isMax ? std::string("MAX") : std::to_string(currentShards) + "/" + std::to_string(required));
    if (engine::Image* const fill = scene_.fillImage.Get()) {
        float amount = 0.0f;
        if (isMax) {
            // The zero check keeps the division away from a zero requirement. A surplus is not
            // capped here: 9 of 6 passes 1.5 on.
            amount = 1.0f;
        } else if (currentShards * required != 0) {
            amount = static_cast<float>(currentShards) / static_cast<float>(required);
        }
        fill->SetFillAmount(amount);
        fill->SetColor(currentShards < required ? kShortFill : kEnoughFill);
    }
}

void EvolveProgress::TriggerFailAnim() {
    if (engine::Animator* const animator = scene_.animator.Get()) {
        animator->SetTrigger(Fail);
    }
}

void EvolveProgress::TriggerSuccessAnim() {
    if (engine::Animator* const animator = scene_.animator.Get()) {
        animator->SetTrigger(Success);
    }
}

} // namespace vexium
