#include "popups/RewardPopUpReward.h"

#include "core/utilities/SceneObjectHelpers.h"

#include "core/utilities/NumberExtensions.h"
#include "engine/core/Transform.h"
#include "popups/RewardToShardHelper.h"

#include <string>

namespace vexium {

namespace {

std::string SpriteName(RewardTypes type) {
    for (const EnumNameEntry<RewardTypes>& entry : EnumNames<RewardTypes>::entries) {
        if (entry.value == type) {
            return std::string(entry.name);
        }
    }
    // A kind without a picture shows the first one.
    return std::string(EnumNames<RewardTypes>::entries[0].name);
}

bool IsWholeWeapon(RewardTypes type) {
    switch (type) {
    case RewardTypes::WeaponPistol:
    case RewardTypes::WeaponRifle:
    case RewardTypes::WeaponShotgun:
    case RewardTypes::WeaponSniper:
    case RewardTypes::WeaponLightWhip:
    case RewardTypes::WeaponLopata:
        return true;
    default:
        return false;
    }
}

bool IsAugmentShard(RewardTypes type) {
    try {
        RewardToShardHelper::AugmentRewardShardToAugmentType(type);
        return true;
    } catch (const ArgumentOutOfRangeException&) {
        return false;
    }
}

} // namespace

void RewardPopUpReward::Display(RewardTypes type, int amount, bool isLvlReward) {
    type_ = type;
    const bool weapon = IsWholeWeapon(type) || RewardToShardHelper::IsWeaponShard(type);
    const bool framed = IsAugmentShard(type);
    if (engine::Image* const image = image_.Get()) {
        image->SetSpriteId(SpriteName(type));
        const float scale = weapon ? WeaponScale : 1.0f;
        image->GetTransform().SetLocalScale({scale, scale, scale});
    }
    SetShown(holder_, framed);
    SetShown(glow_, framed);
    if (engine::Text* const text = amountText_.Get()) {
        text->SetText((isLvlReward ? "Lvl " : "x") + NumberExtensions::FormatNumber(amount));
    }
}

} // namespace vexium
