#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "online/GameplayRefreshCardsAdsEvent.h"
#include "rewards/InGameShopView.h"

namespace vexium {

// The level-up pick's reroll: after a rewarded ad the offers are drawn again. The button shows each
// time the pick screen opens and goes after one successful reroll, so an opening has at most one,
// shared by all its picks; an ad not watched to its reward leaves the offers and the button.
class RefreshCraftButton : public engine::Component {
public:
    // The button's click: the ad, or the no-internet toast.
    void HandleRefreshCardsAdvertisement();
    // The ad's outcome.
    void RefreshCardsAdsWatchedCallback(const GameplayRefreshCardsAdsEvent& e);

    bool ButtonShown() const;

    // Scene set-up.
    void SetParts(engine::GameObject& adsButton, InGameShopView& view) {
        adsButton_ = adsButton;
        inGameShopView_ = view;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::GameObject> adsButton_;
    engine::Ref<InGameShopView> inGameShopView_;
};

} // namespace vexium
