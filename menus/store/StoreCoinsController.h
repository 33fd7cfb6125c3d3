#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "core/services/SingletonComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include <memory>

namespace vexium {

// The store's three coin packs, priced in gems. The first pack is also given for a rewarded ad while
// ad attempts are left (five in each six-hour period); it then shows the attempts instead of a price.
class StoreCoinsController : public SingletonComponent<StoreCoinsController> {
public:
    static constexpr int kAdAttempts = 5;

    // The prices' tint, the attempts' renewal and the first pack's face.
    void UpdateItems();
    void ByCoin1();
    void ByCoin2();
    void ByCoin3();
    // The answer of a rewarded coins ad.
    static void WatchVideoAdForSmallCoinsCallback();

    struct SceneObjects {
        engine::Ref<engine::Text> coin1Value, coin1Price, coin2Value, coin2Price, coin3Value, coin3Price;
        // The two faces of the first pack.
        engine::Ref<engine::GameObject> buySmallCoinsButton, watchAdSmallCoinsButton;
        engine::Ref<engine::Text> watchAdSmallCoinsButtonText;
        engine::Ref<engine::GameObject> badge;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }
    void SetUpdateBadgesChannel(std::shared_ptr<IntEventChannelSO> channel) {
        updateBadgesChannel_ = std::move(channel);
    }

protected:
    StoreCoinsController& GetCurrentInstance() override { return *this; }
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuyForGems(std::size_t pack);
    void CheckBadge(int value);

    SceneObjects scene_;
    std::shared_ptr<IntEventChannelSO> updateBadgesChannel_;
};

} // namespace vexium
