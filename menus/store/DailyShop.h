#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "core/services/SingletonComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <string>

namespace vexium {

// The store's four daily offers, back on sale every 24 hours: 30 gems for a rewarded ad, 10 shards of
// the weapon of the day for gems, an hour of doubled run experience for gems, and 10 shards spread
// over common augments for coins. An offer bought shows its sold face until the next refresh; the
// experience boost shows its countdown while it lasts.
class DailyShop : public SingletonComponent<DailyShop> {
public:
    static constexpr int kOffers = 4;
    static constexpr int kGemsForAd = 30;
    static constexpr int kWeaponShards = 10;
    static constexpr int kAugmentShards = 10;

    // The lazy refresh, the refresh line, the offers' faces and prices and the boost's countdown.
    void UpdateItems();
    void FirstPurchase();
    void SecondPurchase();
    void ThirdPurchase();
    // Refused, with nothing spent, while no common augment is below its top level.
    void FourthPurchase();
    // The answer of a rewarded daily-shop ad.
    static void FirstPurchaseCallback();

    struct Offer {
        engine::Ref<engine::GameObject> available, unavailable;
        engine::Ref<engine::Text> price;
    };
    struct SceneObjects {
        std::array<Offer, kOffers> offers;
        engine::Ref<engine::GameObject> badge;
        engine::Ref<engine::Image> weaponShardImage;
        // Pictures by weapon type.
        std::array<std::string, 6> weaponShardSprites;
        engine::Ref<engine::Text> button3CountdownText;
        engine::Ref<engine::GameObject> button3Countdown, button3TextSold;
        engine::Ref<engine::Text> refreshText;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }
    void SetUpdateBadgesChannel(std::shared_ptr<IntEventChannelSO> channel) {
        updateBadgesChannel_ = std::move(channel);
    }

protected:
    DailyShop& GetCurrentInstance() override { return *this; }
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckBadge(int value);
    engine::Routine CountDownTextRoutine();
    engine::DateTime Now() const;

    SceneObjects scene_;
    std::shared_ptr<IntEventChannelSO> updateBadgesChannel_;
    engine::RoutineHandle countDownTextRoutine_;
};

} // namespace vexium
