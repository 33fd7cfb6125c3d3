#pragma once

#include "core/types/RewardTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vexium {

// One reward icon: the reward's picture, an optional frame and glow, and its amount. The reward
// screens pool these icons and fill one per reward.
class RewardPopUpReward : public engine::Component {
public:
    // Weapons and weapon shards are drawn a little larger.
    static constexpr float WeaponScale = 1.1f;

    // The picture of the kind (the sprite named after the kind); augment shards with frame and glow,
    // everything else without; "Lvl " and the amount for a level reward, else "x" and the amount
    // (from 10000 on in thousands with "K").
    void Display(RewardTypes type, int amount, bool isLvlReward);

    // Scene set-up (on the icon template).
    void SetParts(engine::Image& image, engine::Text& amountText, engine::GameObject* holder,
                  engine::GameObject* glow) {
        image_ = &image;
        amountText_ = &amountText;
        holder_ = holder;
        glow_ = glow;
    }

    // What the icon shows, for tests.
    RewardTypes Type() const { return type_; }
    const engine::Image* GetImage() const { return image_.Get(); }
    const engine::Text* AmountText() const { return amountText_.Get(); }

private:
    engine::Ref<engine::Image> image_;
    engine::Ref<engine::Text> amountText_;
    engine::Ref<engine::GameObject> holder_;
    engine::Ref<engine::GameObject> glow_;
    RewardTypes type_ = RewardTypes::Coins;
};

} // namespace vexium
