/*
 * Fills a pooled reward icon from one reward: picture, scale, optional frame and glow, and amount
 * text. Display looks the icon set up once through FindSet and takes all three sprite ids from it,
 * so a fallback set supplies the frame and glow as well as the picture. Scale and part visibility
 * are written on each fill, because the icon may still carry the state of an earlier reward.
 */
#include "popups/RewardPopUpReward.h"

#include "core/utilities/NumberExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "popups/RewardToShardHelper.h"

#include <string>

namespace vexium {

namespace {

void ShowPart(const engine::Ref<engine::Image>& part, bool shown, const std::string& sprite) {
    if (engine::Image* const image = part.Get()) {
        if (shown) {
            image->SetSpriteId(sprite);
        }
        image->GetGameObject().SetActive(shown);
    }
}

} // namespace

// The result points into the shared table behind sets_, so use it only while that table is held.
const RewardTypeToSprite* RewardPopUpReward::FindSet(RewardTypes type) const {
    if (sets_ == nullptr || sets_->rewardTypeToSprites.empty()) {
        return nullptr;
    }
    for (const RewardTypeToSprite& set : sets_->rewardTypeToSprites) {
        if (set.type == type) {
            // An entry with an empty picture ends the search; a later entry of the same kind is
            // not tried.
            if (set.sprite.empty()) {
                break;
            }
            return &set;
        }
    }
    return &sets_->rewardTypeToSprites.front();
}

std::string RewardPopUpReward::GetSpriteByType(RewardTypes type) const {
    const RewardTypeToSprite* const set = FindSet(type);
    return set != nullptr ? set->sprite : std::string();
}

void RewardPopUpReward::Display(const RewardWithAmount& reward) {
    type_ = reward.type;
    const RewardTypeToSprite* const set = FindSet(reward.type);
    const bool weapon = RewardToShardHelper::WholeWeaponType(reward.type).has_value() ||
                        RewardToShardHelper::IsWeaponShard(reward.type);
    const bool framed = RewardToShardHelper::IsAugmentShard(reward.type);
    if (engine::Image* const image = image_.Get()) {
        image->SetSpriteId(set != nullptr ? set->sprite : std::string());
        // A pooled icon that showed a weapon before must not keep its larger picture.
        const float scale = weapon ? WeaponScale : 1.0f;
        image->GetTransform().SetLocalScale({scale, scale, scale});
    }
    ShowPart(holder_, framed, set != nullptr ? set->holder : std::string());
    ShowPart(glow_, framed, set != nullptr ? set->glow : std::string());
    if (engine::Text* const text = amountText_.Get()) {
        text->SetText((reward.isLvlReward ? "Lvl " : "x") + NumberExtensions::FormatNumber(reward.amount));
    }
}

} // namespace vexium
