#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "data/augments/AugmentType.h"
#include "data/weapons/WeaponVariant.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tutorial/TutorialTriggerEvent.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace vexium {

class AugmentsInfoController;
class AugmentsShadowPicker;
class WeaponInfoController;
class WeaponryMenuController;

// The equipment panel of the weaponry page: the equipped weapon (picture, tier frame, level, rating,
// red dot) and its six augment slots. A tap on the weapon opens its card, a tap on a filled slot the
// augment's card, a tap on an empty slot points the player to the augments grid, and while the slot
// picker is open a tap on any open slot puts the waiting augment there.
class WeaponryEquipmentController : public engine::Component {
public:
    static constexpr int kSlotCount = 6;
    static constexpr int WeaponOrAugmentPlacement = engine::Animator::StringToHash("Update");
    static constexpr int InfiniteUpdateAugmentPlacement = engine::Animator::StringToHash("InfiniteUpdate");
    static constexpr int CancelInfiniteUpdateAugmentPlacement =
        engine::Animator::StringToHash("CancelInfiniteUpdate");
    // The slots' canvas: in line with the page, and above the picker's shadow while it is open.
    static constexpr int kNormalSortingOrder = 320;
    static constexpr int kPickerSortingOrder = 620;
    static constexpr double kPlacementLabelDelay = 0.75;
    static constexpr double kPlacementEndDelay = 0.5;
    // The tutorial code of the DoubleWeapon put into slot 0 from the grid.
    static constexpr int kTutorialEquipCode = 34;

    // The texts of the closed slots 1 to 5: the weapon level that opens each.
    static std::string_view LockedText(int slotIndex);
    // The rating sprite's index for a weapon level; 50 and above all show the top one.
    static int RatingIndex(int weaponLevel);

    // One augment slot.
    struct Slot {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> picture;
        engine::Ref<engine::Image> frame;
        engine::Ref<engine::Text> level;
        engine::Ref<engine::GameObject> badge;
        engine::Ref<engine::Animator> animator;
        // None for slot 0, which is always open.
        engine::Ref<engine::Text> lockedText;
    };
    struct SceneObjects {
        engine::Ref<WeaponryMenuController> menu;
        engine::Ref<WeaponInfoController> weaponInfo;
        engine::Ref<AugmentsInfoController> augmentInfo;
        engine::Ref<AugmentsShadowPicker> augmentsShadowPicker;
        engine::Ref<engine::Canvas> augmentSlotsCanvas;
        engine::Ref<engine::Image> weaponImage;
        engine::Ref<engine::Image> weaponTierImage;
        engine::Ref<engine::Text> weaponLevelText;
        engine::Ref<engine::GameObject> weaponBadge;
        engine::Ref<engine::Animator> weaponAnimator;
        engine::Ref<engine::Image> ratingImage;
        std::array<Slot, kSlotCount> slots;
    };
    struct Sprites {
        // The frame of an empty slot while the picker is open.
        std::string shadowSpriteOpen;
        std::array<std::string, 5> rating;
    };

    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }
    const SceneObjects& Scene() const { return scene_; }
    void SetSprites(Sprites sprites) { sprites_ = std::move(sprites); }
    void SetTutorialEvent(std::shared_ptr<TutorialTriggerEvent> channel) {
        tutorialEvent_ = std::move(channel);
    }
    void SetUpdateBadgesChannel(std::shared_ptr<IntEventChannelSO> channel) {
        updateBadgesChannel_ = std::move(channel);
    }

    // Redraws the panel. `type` names the change: "" (a plain redraw), "equip_weapon",
    // "equip_augment", "un_equip_augment", "evolve_weapon" or "evolve_augment"; only a weapon or an
    // augment newly put in plays its placement.
    void UpdateUI(std::string_view type);
    // The weapon's button.
    void ShowWeaponInfo();
    // The slots' buttons, 0 to 5; any other index throws ArgumentOutOfRangeException naming "index".
    void ShowAugmentInfo(int index);
    // Picker mode: the slots rise above the shadow and the empty ones show where the augment can go.
    void IncreaseAugmentSlotsCanvasLayer();
    void DecreaseAugmentSlotsCanvasLayer();
    // The red dots, from the records.
    void CheckBadgesStatus(int value = 0);

    // The slots as last drawn.
    const std::array<AugmentType, kSlotCount>& DrawnSlots() const { return drawnSlots_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CycleTutorial(const void* sender, int code);
    void ShowSlotLevel(int slotIndex, AugmentType augment);
    engine::Routine AugmentPlacementRoutine(int slotIndex, AugmentType augment);

    SceneObjects scene_;
    Sprites sprites_;
    std::shared_ptr<TutorialTriggerEvent> tutorialEvent_;
    std::shared_ptr<IntEventChannelSO> updateBadgesChannel_;
    WeaponVariant weapon_;
    std::array<AugmentType, kSlotCount> drawnSlots_{AugmentType::Closed, AugmentType::Closed,
                                                    AugmentType::Closed, AugmentType::Closed,
                                                    AugmentType::Closed, AugmentType::Closed};
    std::array<engine::RoutineHandle, kSlotCount> placementRoutines_{};
};

} // namespace vexium
