#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "data/augments/AugmentVariant.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <string>

namespace vexium {

class AugmentsShadowPicker;
class EvolveProgress;
class WeaponryEquipmentController;
class WeaponryMenuController;

// The augment card over the weaponry page: one augment's picture, tier, class, level, shards and its
// one or two stats now and at the next level. It puts the augment into a slot of the equipped weapon
// (the first empty one, the one it was opened from, or one the player picks), takes it out, and
// evolves it for shards and coins up to its top level.
class AugmentsInfoController : public engine::Component {
public:
    static constexpr double kUpgradeEffectSeconds = 0.8;

    // A stat's value at augment level `level` as the card writes it: the number and "%" for a share.
    static std::string StatText(const AugmentStat& stat, int level);

    // One stat's block.
    struct StatBlock {
        engine::Ref<engine::Text> title;
        engine::Ref<engine::Text> current;
        engine::Ref<engine::Text> next;
        engine::Ref<engine::GameObject> nextObject;
        engine::Ref<engine::GameObject> nextArrow;
    };
    struct SceneObjects {
        engine::Ref<WeaponryEquipmentController> weaponryEquipmentController;
        engine::Ref<AugmentsShadowPicker> shadowPicker;
        engine::Ref<WeaponryMenuController> menu;
        engine::Ref<engine::Image> tierImage;
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Text> title;
        engine::Ref<engine::Text> level;
        engine::Ref<engine::Text> description;
        engine::Ref<EvolveProgress> evolveProgress;
        engine::Ref<engine::Text> coinsText;
        engine::Ref<engine::Image> classIcon;
        engine::Ref<engine::Text> classText;
        StatBlock stat1;
        StatBlock stat2;
        engine::Ref<engine::GameObject> secondStatObject;
        engine::Ref<engine::GameObject> unEquipButton;
        engine::Ref<engine::GameObject> equipButton;
        engine::Ref<engine::GameObject> evolveButton;
        engine::Ref<engine::GameObject> badge;
        engine::Ref<engine::GameObject> upgradeAnimator;
        engine::Ref<engine::Image> buttonEvolveImage;
    };

    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }
    // 0: enough shards, 1: too few.
    void SetImageSprites(std::array<std::string, 2> sprites) { imageSprites_ = std::move(sprites); }
    void SetUpdateBadgesChannel(std::shared_ptr<IntEventChannelSO> channel) {
        updateBadgesChannel_ = std::move(channel);
    }

    // Opens the card on a copy of `augment`; `slotIndex` is the slot it was opened from, or -1 from
    // the grid.
    void Enable(const AugmentVariant& augment, int slotIndex);
    // The card's buttons.
    void Equip();
    void UnEquip();
    void Evolve();
    void Close();
    // The picker's callback when the player taps its shadow: back to the card as it was.
    void HidePickerDelegate();

    const AugmentVariant& Augment() const { return augment_; }
    int SlotIndex() const { return slotIndex_; }
    int RequiredShards() const { return requiredShards_; }
    int RequiredCoins() const { return requiredCoins_; }

private:
    void FillStat(const StatBlock& block, const AugmentStat& stat);
    engine::Routine UpgradeAnimationRoutine();

    SceneObjects scene_;
    std::array<std::string, 2> imageSprites_;
    std::shared_ptr<IntEventChannelSO> updateBadgesChannel_;
    AugmentVariant augment_;
    int slotIndex_ = -1;
    int requiredShards_ = 0;
    int requiredCoins_ = 0;
    engine::RoutineHandle upgradeAnimationRoutine_;
};

} // namespace vexium
