#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "core/services/SingletonComponent.h"
#include "core/types/ItemTier.h"
#include "core/types/RewardWithAmount.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace vexium {

class GachaOpeningController;
class StoreMenuController;

// The store's box panel: a lab box (2 items) and a secret box (5 items), each paid with a key of its
// kind, with gems, or with a rewarded ad on a timer (the lab box once a day, the secret box once in
// three days). It draws the box and hands it to the opening screen, which may reroll it by ad.
//
// A box is sold only while there is something to draw: with no weapon owned and every augment at its
// top level a purchase is refused before anything is spent.
class StoreGachaController : public SingletonComponent<StoreGachaController> {
public:
    static constexpr int kLabItems = 2;
    static constexpr int kSecretItems = 5;
    static constexpr int kRerollsPerBox = 2;
    // The lab key button stands above the tutorial's shade while the tutorial asks for it.
    static constexpr int kLiftedSortingOrder = 4100;
    static constexpr int kKeyButtonSortingOrder = 301;

    // The panel's faces, prices, key counts and red dots from the records.
    void UpdateItems();

    // The payment buttons.
    void LabByKey();
    void LabByGem();
    void LabByAd();
    void SecretByKey();
    void SecretByGems();
    void SecretByAd();
    // The tutorial's free lab box, without rerolls.
    void FinishTutorialStage();

    // The answers of the three rewarded ads, on the panel in use.
    static void AdWatchedByLabCallback();
    static void AdWatchedBySecretCallback();
    static void AdWatchedByRerollCallback();

    // Draws one box and opens it; `isByReroll` puts a legendary shard in its first slot. Every box
    // counts for the tasks. False, with nothing drawn, when there is nothing to draw.
    bool OpenGachaBox(int items, int value, bool isByReroll);
    // A box of a combo: a secret box without rerolls, with the legendary slot when asked.
    bool OpenComboBox(bool withLegendarySlot);
    // Whether a box would hold anything.
    bool CanDraw() const;

    // What the last draw rolled and holds, for tests and logs.
    ItemTier CurrentTier() const { return currentTier_; }
    const std::vector<RewardWithAmount>& LastBox() const { return box_; }
    int AvailableRerolls() const { return availableRerolls_; }

    struct SceneObjects {
        engine::Ref<engine::Text> labPrice, secretPrice, secretKeyValue, labKeyValue;
        engine::Ref<engine::GameObject> labByAd, labByGem, labByKey, secretByAd, secretByGem, secretByKey;
        engine::Ref<engine::GameObject> secretKeyBadge, secretAdBadge, labBadge;
        engine::Ref<engine::Canvas> labKeyButtonCanvas;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }
    void SetUpdateBadgesChannel(std::shared_ptr<IntEventChannelSO> channel) {
        updateBadgesChannel_ = std::move(channel);
    }
    void SetStoreMenu(StoreMenuController& store);
    void SetOpeningController(GachaOpeningController& opening);

protected:
    StoreGachaController& GetCurrentInstance() override { return *this; }
    void OnEnable() override;
    void OnDisable() override;

private:
    // Sets the rerolls and the size kept for them, then opens.
    void Buy(int items, int value, int rerolls);
    // A box of `items` paid for with `price` gems, or the gems prompt when the purse is short.
    void BuyForGems(int price, int items, int value);
    void CheckBadges(int value);
    void RefreshStore();
    bool RefuseWhenEmpty() const;
    // The names a box may hold now.
    static std::vector<std::string> Candidates();
    bool InTutorialStage(int stage, int subStage) const;

    SceneObjects scene_;
    std::shared_ptr<IntEventChannelSO> updateBadgesChannel_;
    engine::Ref<StoreMenuController> storeMenu_;
    engine::Ref<GachaOpeningController> gachaOpeningController_;
    int currentSecretKeys_ = 0;
    int currentLabKeys_ = 0;
    ItemTier currentTier_ = ItemTier::Common;
    std::vector<RewardWithAmount> box_;
    int availableRerolls_ = 0;
    int lastTimeItems_ = 0;
    int lastTimeValue_ = 0;
};

} // namespace vexium
