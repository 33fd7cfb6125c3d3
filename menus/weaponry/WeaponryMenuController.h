#pragma once

#include "core/services/SingletonComponent.h"
#include "core/types/ItemTier.h"
#include "data/augments/AugmentVariant.h"
#include "data/weapons/WeaponType.h"
#include "data/weapons/WeaponVariant.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace vexium {

class AugmentsInfoController;
class WeaponInfoController;
class WeaponryEquipmentController;

// The weaponry page (menu page 1): the equipment panel over a scroll view of three grids (the
// weapons not equipped, the unlocked augments not in a slot, everything that holds shards) with a
// toggle between ordering them by level and by quality. The cards, the grids and the panel reach
// each other through it.
//
// The grids are handed in as rebuild operations (order, then what to run at the end); a page
// without them still shows its scroll view when it opens.
class WeaponryMenuController : public SingletonComponent<WeaponryMenuController> {
public:
    static constexpr int kSortByLevel = 0;
    static constexpr int kSortByQuality = 1;
    // Where the highlight glides the page to, above the augments' divider (content units).
    static constexpr float kFocusBaseHeight = 340.0f;
    static constexpr float kFocusSpeed = 3.0f;

    // Rebuilds one grid in the given order; runs the callback, when given, at the end.
    using GridRebuild = std::function<void(int sortType, std::function<void()> callback)>;
    struct Grids {
        GridRebuild weapons;
        GridRebuild augments;
        GridRebuild shards;
    };

    struct SceneObjects {
        engine::Ref<WeaponInfoController> weaponInfo;
        engine::Ref<AugmentsInfoController> augmentInfo;
        engine::Ref<WeaponryEquipmentController> weaponryEquipmentController;
        engine::Ref<engine::ScrollRect> scrollRect;
        engine::Ref<engine::RectTransform> content;
        engine::Ref<engine::RectTransform> augmentsGridDivider;
        engine::Ref<engine::Text> augmentsGridDividerText;
        engine::Ref<engine::Text> sortText;
    };

    // Sprite ids, by tier (Common, Rare, Epic, Legendary) and by weapon (Pistol ... Lopata).
    struct Sprites {
        std::array<std::string, 4> augmentTier;
        std::array<std::string, 4> weaponTier;
        std::array<std::string, 4> weaponEquipmentTier;
        std::array<std::string, 6> weaponShard;
        std::array<std::string, 4> augmentShard;
    };

    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }
    void SetSprites(Sprites sprites) { sprites_ = std::move(sprites); }
    void SetGrids(Grids grids) { grids_ = std::move(grids); }

    // Redraws the equipment panel for a change of `type` (see WeaponryEquipmentController::UpdateUI),
    // then the weapons and augments grids.
    void UpdateEquipment(std::string_view type);
    // Rebuilds the augments and weapons grids in the page's order (not the shards grid), then
    // scrolls to the top.
    void UpdateGridList();
    // The sort toggle: flips the order, relabels the toggle, rebuilds all three grids.
    void ToggleSortType();
    // Scrolls the page to its top.
    void UpdateRect();
    // Glides the page to the augments grid and pulses its title (a tap on an empty slot).
    void HighlightAugments();
    void ShowWeaponInfo(const WeaponVariant& weapon);
    void ShowAugmentInfo(const AugmentVariant& augment);

    // A grid's rebuild is over: shows the scroll view at its top.
    void UpdateGridRects();

    // Rare 1, Epic 2, Legendary 3, anything else 0.
    const std::string& GetWeaponTierSprite(ItemTier tier) const;
    const std::string& GetWeaponEquipmentTierSprite(ItemTier tier) const;
    const std::string& GetAugmentTierSprite(ItemTier tier) const;
    const std::string& GetAugmentShardTier(ItemTier tier) const;
    // Shotgun 1 ... Lopata 5, anything else 0.
    const std::string& GetWeaponShard(WeaponType type) const;

    int SortType() const { return sortType_; }
    // The toggle's label: the order the next tap switches to.
    static std::string_view SortLabel(int sortType) {
        return sortType == kSortByLevel ? "By quality" : "By level";
    }
    bool IsHighlightRunning() const { return IsRoutineRunning(highlightRoutine_); }

protected:
    WeaponryMenuController& GetCurrentInstance() override { return *this; }
    void OnEnable() override;

private:
    static std::size_t TierIndex(ItemTier tier);
    void RebuildAllGrids();
    void SetScrollShown(bool shown);
    engine::Routine HighlightAugmentsRoutine();

    SceneObjects scene_;
    Sprites sprites_;
    Grids grids_;
    engine::RoutineHandle highlightRoutine_;
    engine::RoutineHandle focusAtPointRoutine_;
    int sortType_ = kSortByLevel;
};

} // namespace vexium
