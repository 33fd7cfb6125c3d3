#pragma once

#include "data/augments/AugmentVariant.h"
#include "data/weapons/WeaponVariant.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/weaponry/WeaponryGridLooks.h"

#include <memory>

namespace vexium {

// One holder of shards in the shards grid: a weapon's shard picture, or an augment's icon on its
// tier's shard, with the count.
class ShardsGridItem : public engine::Component {
public:
    void EnableWeapon(const WeaponVariant& record);
    void EnableAugment(const AugmentVariant& record);

    void SetParts(engine::Image& tierImage, engine::Image& itemImage, engine::Text& amountText) {
        tierImage_ = tierImage;
        itemImage_ = itemImage;
        amountText_ = amountText;
    }
    void SetLooks(std::shared_ptr<const WeaponryGridLooks> looks) { looks_ = std::move(looks); }

private:
    void ShowAmount(int shards);

    engine::Ref<engine::Image> tierImage_;
    engine::Ref<engine::Image> itemImage_;
    engine::Ref<engine::Text> amountText_;
    std::shared_ptr<const WeaponryGridLooks> looks_;
};

} // namespace vexium
