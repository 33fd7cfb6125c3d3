/*
 * Builds the three item grids of the weaponry page and ties them to its menu controller.
 * BuildWeaponryGrids reads the menu's pictures into shared read-only looks, then gives each grid
 * an item template, a position and the event channels it needs. A template is a function that
 * builds one item on the root it is given. Later the menu rebuilds a grid through the callbacks
 * passed to SetGrids, and a tapped weapon or augment goes back to the menu to open its card.
 * BuildWeaponryPage has to run first, since its menu, scroll content and divider are used here.
 */
#include "composition/WeaponryGridsScene.h"

#include "core/ui/HudWidgets.h"
#include "core/ui/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/weaponry/AugmentsGrid.h"
#include "menus/weaponry/AugmentsGridItem.h"
#include "menus/weaponry/GridItemsLayout.h"
#include "menus/weaponry/ShardsGrid.h"
#include "menus/weaponry/ShardsGridItem.h"
#include "menus/weaponry/WeaponryMenuController.h"
#include "menus/weaponry/WeaponsGrid.h"
#include "menus/weaponry/WeaponsGridItem.h"

#include <memory>
#include <string>

namespace vexium {

namespace {

namespace widgets = hud_widgets;

// The step from one item to the next, not an item's size: a 220 by 270 item in a 245 by 290 cell
// leaves 25 units between columns and 20 between rows.
constexpr engine::Vector2 kGridCell{245.0f, 290.0f};
constexpr int kGridColumns = 4;
constexpr engine::Vector2 kGridItemSize{220.0f, 270.0f};
// As wide as kGridCell, so the shards keep the same four columns and only their rows are lower.
constexpr engine::Vector2 kGridShardCell{245.0f, 200.0f};
constexpr engine::Color kGridBadge{0.9f, 0.15f, 0.15f, 1.0f};

// The menu is asked for its sprites once, here, so it must have been given them before the grids
// are built. The cell size is the only thing that differs between the two looks made below.
std::shared_ptr<const WeaponryGridLooks> GridLooks(WeaponryMenuController& menu, engine::Vector2 cell) {
    auto looks = std::make_shared<WeaponryGridLooks>();
    // The index is cast straight to ItemTier, so the tiers have to be numbered 0 to 3 without
    // gaps, and the weapon types in the next loop 0 to 5.
    for (std::size_t tier = 0; tier < 4; ++tier) {
        const auto itemTier = static_cast<ItemTier>(tier);
        looks->weaponTierSprites[tier] = menu.GetWeaponTierSprite(itemTier);
        looks->augmentTierSprites[tier] = menu.GetAugmentTierSprite(itemTier);
        looks->augmentShardSprites[tier] = menu.GetAugmentShardTier(itemTier);
    }
    for (std::size_t weapon = 0; weapon < 6; ++weapon) {
        looks->weaponShardSprites[weapon] = menu.GetWeaponShard(static_cast<WeaponType>(weapon));
    }
    looks->ratingSprites = {"WeaponRating1", "WeaponRating2", "WeaponRating3", "WeaponRating4",
                            "WeaponRating5"};
    looks->cellSize = cell;
    looks->columns = kGridColumns;
    // The templates and items share these looks and may hold them longer than the page lives. The
    // callbacks therefore keep a Ref and ask it on each call; with the menu gone they do nothing.
    const engine::Ref<WeaponryMenuController> page(menu);
    looks->showWeaponInfo = [page](const WeaponVariant& weapon) {
        if (WeaponryMenuController* const live = page.Get()) {
            live->ShowWeaponInfo(weapon);
        }
    };
    looks->showAugmentInfo = [page](const AugmentVariant& augment) {
        if (WeaponryMenuController* const live = page.Get()) {
            live->ShowAugmentInfo(augment);
        }
    };
    return looks;
}

engine::GameObject& GridBadge(engine::World& world, engine::Transform& parent) {
    engine::Image& badge = widgets::Picture(
        world, "Badge", parent, {{1.0f, 1.0f}, {-12.0f, -12.0f}, {40.0f, 40.0f}}, kGridBadge, "MenuBadge");
    // The badge lies over a corner of the tappable frame, so it must not catch the taps meant for
    // the frame.
    badge.SetRaycastTarget(false);
    return badge.GetGameObject();
}

// A tappable frame over the item, calling `open` on the item's component.
template <class Item> engine::Image& GridFrame(engine::World& world, engine::GameObject& root) {
    engine::EnsureRectTransform(root).SetSizeDelta(kGridItemSize);
    engine::Image& frame = root.AddComponent<engine::Image>();
    engine::Button& button = root.AddComponent<engine::Button>();
    button.SetTargetGraphic(&frame);
    // The templates add the Item component only after this call, so the listener keeps the root
    // and looks the component up at the moment of the tap.
    button.onClick.AddListener(root, [target = engine::Ref<engine::GameObject>(root)] {
        if (engine::GameObject* const live = target.Get()) {
            if (Item* const item = live->GetComponent<Item>()) {
                item->OpenInfo();
            }
        }
    });
    (void)world;
    return frame;
}

engine::Prefab WeaponItemTemplate(std::shared_ptr<const WeaponryGridLooks> looks,
                                  std::shared_ptr<IntEventChannelSO> badges) {
    // Both pointers are captured by value: the template keeps the looks and the channel alive, and
    // every item it makes shares them.
    return engine::Prefab("WeaponsGridItem", [looks, badges](engine::GameObject& root) {
        engine::World& world = root.GetWorld();
        WeaponsGridItem::Parts parts;
        parts.tierImage = GridFrame<WeaponsGridItem>(world, root);
        engine::Transform& at = root.GetTransform();
        engine::Image& picture = widgets::Picture(
            world, "WeaponImage", at, {{0.5f, 0.5f}, {0.0f, 20.0f}, {150.0f, 150.0f}}, ui_palette::kWhite);
        picture.SetRaycastTarget(false);
        parts.weaponImage = picture;
        engine::Text& level =
            widgets::Label(world, "Level", at, {{0.5f, 0.0f}, {0.0f, 10.0f}, {200.0f, 50.0f}}, "", 36.0f);
        parts.level = level;
        // Level and unlock text lie on the same strip at the bottom of the card. Each is handed
        // over as a text and as an object, so one can be switched off in favour of the other.
        parts.levelObject = level.GetGameObject();
        engine::Text& unlock =
            widgets::Label(world, "UnlockText", at, {{0.5f, 0.0f}, {0.0f, 8.0f}, {205.0f, 56.0f}}, "", 28.0f);
        unlock.SetColor(ui_palette::kGold);
        parts.unlockText = unlock;
        parts.unlockTextObject = unlock.GetGameObject();
        engine::Image& rating = widgets::Picture(
            world, "Rating", at, {{0.0f, 1.0f}, {10.0f, -10.0f}, {54.0f, 54.0f}}, ui_palette::kWhite);
        rating.SetRaycastTarget(false);
        parts.ratingImage = rating;
        parts.ratingObject = rating.GetGameObject();
        parts.badge = GridBadge(world, at);
        WeaponsGridItem& item = root.AddComponent<WeaponsGridItem>();
        item.SetParts(std::move(parts));
        item.SetLooks(looks);
        item.SetUpdateBadgesChannel(badges);
    });
}

engine::Prefab AugmentItemTemplate(std::shared_ptr<const WeaponryGridLooks> looks, const GameAssets& assets) {
    // Only the two channels are copied out of `assets`, so the template does not need `assets`
    // itself after this call.
    return engine::Prefab("AugmentsGridItem", [looks, badges = assets.updateBadgesChannel,
                                               tutorial =
                                                   assets.tutorialTriggerEvent](engine::GameObject& root) {
        engine::World& world = root.GetWorld();
        AugmentsGridItem::Parts parts;
        parts.canvas = root.AddComponent<engine::Canvas>();
        parts.tierImage = GridFrame<AugmentsGridItem>(world, root);
        engine::Transform& at = root.GetTransform();
        engine::Image& picture = widgets::Picture(
            world, "AugmentImage", at, {{0.5f, 0.5f}, {0.0f, 20.0f}, {150.0f, 150.0f}}, ui_palette::kWhite);
        picture.SetRaycastTarget(false);
        parts.augmentImage = picture;
        parts.level =
            widgets::Label(world, "Level", at, {{0.5f, 0.0f}, {0.0f, 10.0f}, {200.0f, 50.0f}}, "", 36.0f);
        parts.badge = GridBadge(world, at);
        engine::Image& hand =
            widgets::Picture(world, "TutorialHand", at, {{1.0f, 0.0f}, {10.0f, -10.0f}, {80.0f, 80.0f}},
                             ui_palette::kWhite, "TutorialHand");
        hand.SetRaycastTarget(false);
        // A new item starts without the hand; the item receives the object along with the tutorial
        // event.
        hand.GetGameObject().SetActive(false);
        parts.tutorialHand = hand.GetGameObject();
        AugmentsGridItem& item = root.AddComponent<AugmentsGridItem>();
        item.SetParts(std::move(parts));
        item.SetLooks(looks);
        item.SetTutorialEvent(tutorial);
        item.SetUpdateBadgesChannel(badges);
    });
}

engine::Prefab ShardItemTemplate(std::shared_ptr<const WeaponryGridLooks> looks) {
    return engine::Prefab("ShardsGridItem", [looks](engine::GameObject& root) {
        engine::World& world = root.GetWorld();
        // 220 by 180: the shard cell's height of 200 less a gap of 20.
        engine::EnsureRectTransform(root).SetSizeDelta({kGridItemSize.x, kGridShardCell.y - 20.0f});
        engine::Image& tier =
            widgets::Picture(world, "TierImage", root.GetTransform(),
                             {{0.5f, 1.0f}, {0.0f, -5.0f}, {120.0f, 120.0f}}, ui_palette::kWhite);
        tier.SetRaycastTarget(false);
        // A child of the tier picture, so it is placed from that picture's box and drawn over it.
        // This template adds no button, so a shard item has no info to open on a tap.
        engine::Image& icon = widgets::Picture(world, "ItemImage", tier.GetGameObject().GetTransform(),
                                               {{0.5f, 0.5f}, {}, {80.0f, 80.0f}}, ui_palette::kWhite);
        icon.SetRaycastTarget(false);
        engine::Text& amount = widgets::Label(world, "AmountText", root.GetTransform(),
                                              {{0.5f, 0.0f}, {0.0f, 0.0f}, {200.0f, 50.0f}}, "", 36.0f);
        ShardsGridItem& item = root.AddComponent<ShardsGridItem>();
        item.SetParts(tier, icon, amount);
        item.SetLooks(looks);
    });
}

engine::GameObject& GridPosition(engine::World& world, const char* name, engine::GameObject& content) {
    // 4 × 245 = 980, which fits in the 1000 units of the page's scroll content. The height starts
    // at 0 because no item exists yet.
    const float width = static_cast<float>(kGridColumns) * kGridCell.x;
    return widgets::Group(world, name, content.GetTransform(), {{0.5f, 1.0f}, {}, {width, 0.0f}});
}

} // namespace

void BuildWeaponryGrids(engine::World& world, const GameAssets& assets, const WeaponryPage& page) {
    // Without any one of these parts nothing is built, and the menu is given no rebuild callbacks.
    if (page.menu == nullptr || page.gridsContent == nullptr || page.augmentsGridDivider == nullptr) {
        return;
    }
    engine::GameObject& content = *page.gridsContent;
    const std::shared_ptr<const WeaponryGridLooks> looks = GridLooks(*page.menu, kGridCell);
    // The same pictures with the lower cell; the shard template and the shards grid must both get
    // this one.
    const std::shared_ptr<const WeaponryGridLooks> shardLooks = GridLooks(*page.menu, kGridShardCell);

    engine::GameObject& weaponsAt = GridPosition(world, "WeaponsGrid", content);
    // The page's builder has already put the divider under the content. Moving this grid to the
    // front, with the rest appended later, gives the order weapons, divider, augments, shards
    // title, shards.
    weaponsAt.GetTransform().SetAsFirstSibling();
    WeaponsGrid& weapons = weaponsAt.AddComponent<WeaponsGrid>();
    weapons.SetGridItem(WeaponItemTemplate(looks, assets.updateBadgesChannel));
    weapons.SetPosition(weaponsAt);
    weapons.SetLooks(looks);

    engine::GameObject& augmentsAt = GridPosition(world, "AugmentsGrid", content);
    AugmentsGrid& augments = augmentsAt.AddComponent<AugmentsGrid>();
    // Whatever the setter's name says, the title this grid gets is the divider above the augments.
    augments.SetShardsTitle(*page.augmentsGridDivider);
    augments.SetGridItem(AugmentItemTemplate(looks, assets));
    augments.SetPosition(augmentsAt);
    augments.SetLooks(looks);
    augments.SetUnlockAugmentEventTrigger(assets.unlockAugmentEventTrigger);
    augments.SetTutorialEvent(assets.tutorialTriggerEvent);
    augments.SetOnAugmentsUnlockAnimationFinish(assets.onAugmentsUnlockAnimationFinish);

    engine::Text& shardsTitle = widgets::Label(world, "ShardsTitle", content.GetTransform(),
                                               {{0.5f, 1.0f}, {}, {900.0f, 70.0f}}, "Shards", 48.0f);
    shardsTitle.SetColor(ui_palette::kGold);
    engine::GameObject& shardsAt = GridPosition(world, "ShardsGrid", content);
    ShardsGrid& shards = shardsAt.AddComponent<ShardsGrid>();
    shards.SetShardsTitle(shardsTitle.GetGameObject());
    shards.SetGridItem(ShardItemTemplate(shardLooks));
    shards.SetPosition(shardsAt);
    shards.SetLooks(shardLooks);
    shards.SetTutorialEvent(assets.tutorialTriggerEvent);
    shards.SetUpdateBadgesChannel(assets.updateBadgesChannel);
    shards.SetOnAugmentsUnlockAnimationFinish(assets.onAugmentsUnlockAnimationFinish);

    WeaponryMenuController::Grids grids;
    // The arguments change places on the way: the menu passes the sort type first, UpdateUI takes
    // the callback first. If the grid is gone, the callback is not run either. The two lambdas
    // below work the same way.
    grids.weapons = [target = engine::Ref<WeaponsGrid>(weapons)](int sortType,
                                                                 std::function<void()> callback) {
        if (WeaponsGrid* const live = target.Get()) {
            live->UpdateUI(callback, sortType);
        }
    };
    grids.augments = [target = engine::Ref<AugmentsGrid>(augments)](int sortType,
                                                                    std::function<void()> callback) {
        if (AugmentsGrid* const live = target.Get()) {
            live->UpdateUI(callback, sortType);
        }
    };
    grids.shards = [target = engine::Ref<ShardsGrid>(shards)](int sortType, std::function<void()> callback) {
        if (ShardsGrid* const live = target.Get()) {
            live->UpdateUI(callback, sortType);
        }
    };
    page.menu->SetGrids(std::move(grids));
    // Comes last, when the whole column stands under the content: the three grids and the shards
    // title were all made at the same default position.
    StackGridsColumn(weaponsAt);
}

} // namespace vexium
