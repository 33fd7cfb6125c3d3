#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "data/weapons/WeaponVariant.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <string>

namespace vexium {

class EvolveProgress;
class NavigationController;
class WeaponryMenuController;
class WeaponryStatsController;

// The weapon card over the weaponry page: one weapon's picture, name, level, rating and shards; it
// equips the weapon, evolves it for shards and coins, sends a weapon sold only in the store to the
// store, and lists its four stats, each upgraded for coins.
class WeaponInfoController : public engine::Component {
public:
    static constexpr int UpgradeWeapon = engine::Animator::StringToHash("UpgradeWeapon");
    static constexpr int PlayRating = engine::Animator::StringToHash("Play");
    static constexpr double kRatingChangeDelay = 0.26;

    // The card's rating sprite for a weapon level: ten levels a step from 0, the top one from 40.
    static int RatingIndex(int weaponLevel);
    // "Unlock at level. {0}" with the account level that hands the weapon out; empty for a weapon
    // sold in the store.
    static std::string UnlockText(WeaponType type);

    struct SceneObjects {
        engine::Ref<WeaponryStatsController> weaponryStatsController;
        engine::Ref<NavigationController> navigationController;
        engine::Ref<WeaponryMenuController> menu;
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Text> title;
        engine::Ref<engine::Text> level;
        engine::Ref<engine::GameObject> levelObject;
        engine::Ref<engine::Text> description;
        engine::Ref<EvolveProgress> evolveProgress;
        engine::Ref<engine::GameObject> evolveProgressObject;
        engine::Ref<engine::Text> coinsText;
        engine::Ref<engine::GameObject> unlockTextObject;
        engine::Ref<engine::Text> unlockText;
        engine::Ref<engine::GameObject> equipButton;
        engine::Ref<engine::GameObject> evolveButton;
        engine::Ref<engine::GameObject> getFromStoreButton;
        engine::Ref<engine::GameObject> badge;
        engine::Ref<engine::Animator> upgradeAnimator;
        engine::Ref<engine::Animator> ratingAnimator;
        engine::Ref<engine::ScrollRect> scrollRect;
        engine::Ref<engine::Image> buttonEvolveImage;
        engine::Ref<engine::Image> ratingImage;
        engine::Ref<engine::Image> ratingImage2;
    };
    struct Sprites {
        // 0: enough shards, 1: too few.
        std::array<std::string, 2> evolveButton;
        std::array<std::string, 5> rating;
    };

    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }
    void SetSprites(Sprites sprites) { sprites_ = std::move(sprites); }
    void SetUpdateBadgesChannel(std::shared_ptr<IntEventChannelSO> channel) {
        updateBadgesChannel_ = std::move(channel);
    }

    // Opens the card on a copy of `weapon`; `fromEvolve` lets a new rating step play its change.
    void Enable(const WeaponVariant& weapon, bool fromEvolve);
    // The card's buttons.
    void Equip();
    void Evolve();
    void Close();
    void GoToShopWeaponBungles();
    // The red dot and the price's tint.
    void CheckBadgeStatus(int value = 0);

    const WeaponVariant& Weapon() const { return weapon_; }
    int RequiredShards() const { return requiredShards_; }
    int RequiredCoins() const { return requiredCoins_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetRating(int weaponLevel);
    engine::Routine RatingChangeRoutine(int weaponLevel);

    SceneObjects scene_;
    Sprites sprites_;
    std::shared_ptr<IntEventChannelSO> updateBadgesChannel_;
    WeaponVariant weapon_;
    int requiredShards_ = 0;
    int requiredCoins_ = 0;
    engine::RoutineHandle ratingChangeRoutine_;
};

} // namespace vexium
