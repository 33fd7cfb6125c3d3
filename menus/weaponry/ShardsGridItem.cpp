/*
 * Shows one shard stack, either a weapon's or an augment's, in the same set of images. The two
 * Enable methods differ in the pictures they choose and share ShowAmount for the count.
 */
#include "menus/weaponry/ShardsGridItem.h"

#include "data/augments/AugmentsDataController.h"
#include "engine/core/GameObject.h"

#include <string>

namespace vexium {

// A weapon is told apart by its shard sprite alone, so the inner picture is switched off.
void ShardsGridItem::EnableWeapon(const WeaponVariant& record) {
    if (engine::Image* const item = itemImage_.Get()) {
        item->GetGameObject().SetActive(false);
    }
    if (engine::Image* const tier = tierImage_.Get(); tier != nullptr && looks_ != nullptr) {
        tier->SetSpriteId(looks_->WeaponShard(record.Type));
    }
    ShowAmount(record.ShardsAmount);
}

void ShardsGridItem::EnableAugment(const AugmentVariant& record) {
    if (engine::Image* const item = itemImage_.Get()) {
        // Switched on explicitly, since EnableWeapon may have turned it off on this item.
        item->GetGameObject().SetActive(true);
        if (const AugmentsDataController* const augments = AugmentsDataController::I()) {
            item->SetSpriteId(augments->GetAugmentSpriteByType(record.Type));
        }
    }
    if (engine::Image* const tier = tierImage_.Get(); tier != nullptr && looks_ != nullptr) {
        tier->SetSpriteId(looks_->AugmentShardTier(record.Tier));
    }
    ShowAmount(record.ShardsAmount);
}

// Writes the held amount without the requirement, so 12 shards read "x12".
void ShardsGridItem::ShowAmount(int shards) {
    if (engine::Text* const amount = amountText_.Get()) {
        amount->SetText("x" + std::to_string(shards));
    }
}

} // namespace vexium
