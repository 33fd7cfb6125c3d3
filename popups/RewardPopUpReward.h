#pragma once

#include "core/types/RewardWithAmount.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "popups/RewardIconSets.h"

#include <memory>
#include <string>

namespace vexium {

// One reward icon: the reward's picture, an optional frame and glow, and its amount. The reward
// screens pool these icons and fill one per reward.
class RewardPopUpReward : public engine::Component {
public:
    // Weapons and weapon shards are drawn a little larger.
    static constexpr float WeaponScale = 1.1f;

    // The picture of the kind's icon set (the first set's for a kind without one, or with an empty
    // picture); weapons and weapon shards at WeaponScale, every other kind at 1; the augment shards
    // with their frame and glow, everything else without; "Lvl " and the amount for a level reward,
    // else "x" and the amount (from 10000 on in thousands with "K").
    void Display(const RewardWithAmount& reward);

    // The picture of the kind's icon set, with the same fallback.
    std::string GetSpriteByType(RewardTypes type) const;

    // Scene set-up (on the icon template).
    void SetParts(engine::Image& image, engine::Text& amountText, engine::Image* holder,
                  engine::Image* glow) {
        image_ = &image;
        amountText_ = &amountText;
        holder_ = holder;
        glow_ = glow;
    }
    void SetRewardTypeToSprites(std::shared_ptr<const RewardIconSets> sets) { sets_ = std::move(sets); }

    // What the icon shows, for tests.
    RewardTypes Type() const { return type_; }
    const engine::Image* GetImage() const { return image_.Get(); }
    const engine::Text* AmountText() const { return amountText_.Get(); }
    const engine::Image* Holder() const { return holder_.Get(); }
    const engine::Image* Glow() const { return glow_.Get(); }

private:
    const RewardTypeToSprite* FindSet(RewardTypes type) const;

    engine::Ref<engine::Image> image_;
    engine::Ref<engine::Text> amountText_;
    engine::Ref<engine::Image> holder_;
    engine::Ref<engine::Image> glow_;
    std::shared_ptr<const RewardIconSets> sets_;
    RewardTypes type_ = RewardTypes::Coins;
};

} // namespace vexium
