/*
 * Builds the weaponry page: the equipped weapon with its slots, the info panel, the sort toggle,
 * an empty scroll view for the grids, the picker's shadow and the weapon and augment cards.
 * BuildWeaponryPage runs the part builders so that each finds the components it refers to, and
 * returns pointers to the results. The equipment panel and the cards refer to each other, so the
 * panel is wired twice, the second time with the cards and the picker. Taps reach the controllers
 * through weak references. Cards, info panel and shadow start hidden, and the grids are left to
 * BuildWeaponryGrids.
 */
#include "composition/WeaponryPageScene.h"

#include "core/ui/HudWidgets.h"
#include "core/ui/UiPalette.h"
#include "data/ItemPictureTables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menus/NavigationController.h"
#include "menus/weaponry/AugmentsInfoController.h"
#include "menus/weaponry/AugmentsShadowPicker.h"
#include "menus/weaponry/EvolveProgress.h"
#include "menus/weaponry/WeaponInfoController.h"
#include "menus/weaponry/WeaponStatController.h"
#include "menus/weaponry/WeaponryEquipmentController.h"
#include "menus/weaponry/WeaponryInfoController.h"
#include "menus/weaponry/WeaponryInfoListItem.h"
#include "menus/weaponry/WeaponryMenuController.h"
#include "menus/weaponry/WeaponryStatsController.h"

#include <memory>
#include <optional>
#include <string>

namespace vexium {

// The page's parts, in a namespace of their own: the other pages' builders share this library.
namespace weaponry_scene {

namespace {

namespace widgets = hud_widgets;
using widgets::Place;

// The cards and the info panel cover the slots' canvas; the picker's shadow lies between the slots'
// two orders, so only the slots rise above it.
constexpr int kCardSortingOrder = 400;
// At 500 the shadow also covers the cards and the info panel at 400. Keep kNormalSortingOrder
// below both numbers and the slots' raised order above 500, or the slots will either show through
// an open card or stay under the shadow during a pick.
constexpr int kPickerShadowSortingOrder = 500;

constexpr float kPageWidth = 1080.0f;
constexpr float kSlotSize = 130.0f;
// Measured from centre to centre: 164 less the slot's 130 leaves 34 units between neighbours. Six
// slots take 5 × 164 + 130 = 950 of the page's 1080.
constexpr float kSlotSpacing = 164.0f;
// The step between rows; a row itself is made 14 lower, so stat rows are 126 high and info rows
// 136.
constexpr float kStatRowHeight = 140.0f;
constexpr float kInfoRowHeight = 150.0f;
// Used as the top offset of the scroll view, so it is negative: 820 units down from the top of the
// page. Moving the sort toggle or the equipment panel means moving this too.
constexpr float kGridsTop = -820.0f;

constexpr engine::Color kCardBack{0.1f, 0.11f, 0.15f, 1.0f};
constexpr engine::Color kRowBack{0.17f, 0.19f, 0.25f, 1.0f};
constexpr engine::Color kBarBack{0.08f, 0.09f, 0.12f, 1.0f};
// Also the colour of the shade behind both cards and the info panel, so a change shows there as
// well as in the picker.
constexpr engine::Color kPickerShade{0.0f, 0.0f, 0.0f, 0.7f};
constexpr engine::Color kEffectGlow{1.0f, 0.85f, 0.3f, 0.35f};
constexpr engine::Color kBadgeRed{0.9f, 0.15f, 0.15f, 1.0f};

// The groups are matched to the members of Sprites by position alone. Exchanging two of the
// four-name groups would still compile and simply show the wrong pictures.
const WeaponryMenuController::Sprites kMenuSprites{
    {"AugmentFrameCommon", "AugmentFrameRare", "AugmentFrameEpic", "AugmentFrameLegendary"},
    {"AugmentSquareCommon", "AugmentSquareRare", "AugmentSquareEpic", "AugmentSquareLegendary"},
    {"AugmentRoundCommon", "AugmentRoundRare", "AugmentRoundEpic", "AugmentRoundLegendary"},
    {"ShardWeaponPistol", "ShardWeaponShotgun", "ShardWeaponRifle", "ShardWeaponSniper",
     "ShardWeaponLightWhip", "ShardWeaponLopata"},
    {"AugmentShardCommon", "AugmentShardRare", "AugmentShardEpic", "AugmentShardLegendary"},
};
// Shared by the weapon card and the equipment panel, so a rating looks the same in both.
const std::array<std::string, 5> kRatingSprites{"WeaponRating1", "WeaponRating2", "WeaponRating3",
                                                "WeaponRating4", "WeaponRating5"};
// First the picture for an upgrade that can be had, then the one for falling short. The stat rows
// and the evolve buttons of both cards all use this pair, so the order has to suit all three
// controllers.
const std::array<std::string, 2> kEvolveButtonSprites{"EvolveButtonReady", "EvolveButtonShort"};

// A button that calls an operation of a component while the component lives.
template <class T>
engine::Button& ActionButton(engine::World& world, const std::string& name, engine::Transform& parent,
                             Place place, engine::Color color, const std::string& caption, T& target,
                             void (T::*operation)()) {
    // The button keeps a Ref and the method pointer, not `target` itself, so a tap after the
    // component is gone does nothing. T is deduced from both `target` and `operation`: the method
    // has to be declared in the component's own class, as one inherited from a base would make the
    // two deductions disagree.
    return widgets::PushButton(world, name, parent, place, color, caption,
                               [ref = engine::Ref<T>(target), operation] {
                                   if (T* const live = ref.Get()) {
                                       (live->*operation)();
                                   }
                               });
}

engine::GameObject& RedDot(engine::World& world, const std::string& name, engine::Transform& parent) {
    engine::Image& dot = widgets::Picture(world, name, parent, {{1.0f, 1.0f}, {-6.0f, -6.0f}, {34.0f, 34.0f}},
                                          kBadgeRed, "MenuBadge");
    // The dot sits on the corner of a button, so it lets taps through to it. It starts hidden, and
    // the caller hands the returned object to a controller that switches it.
    dot.SetRaycastTarget(false);
    dot.GetGameObject().SetActive(false);
    return dot.GetGameObject();
}

// A layer of its own above the page's canvas.
engine::GameObject& Layer(engine::World& world, const std::string& name, engine::Transform& parent,
                          int order) {
    engine::GameObject& layer = widgets::Cover(world, name, parent);
    engine::Canvas& canvas = layer.AddComponent<engine::Canvas>();
    // With the override the nested canvas is sorted by its own order instead of along with the
    // page's canvas, which is what lifts the layer over the rest of the page.
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(order);
    return layer;
}

// A card's body: a shade over the page that takes the taps, and a panel on it.
engine::GameObject& CardPanel(engine::World& world, engine::GameObject& card, float height) {
    // Made before the panel so that the panel is drawn over it. The shade has no button: a tap
    // beside the panel is swallowed and does not close the card. The names come from the card's
    // own, for example "WeaponCardShade" and "WeaponCardPanel".
    engine::Image& shade =
        widgets::Picture(world, card.Name() + "Shade", card.GetTransform(), {}, kPickerShade);
    engine::EnsureRectTransform(shade.GetGameObject()).StretchToParent();
    return widgets::Picture(world, card.Name() + "Panel", card.GetTransform(),
                            {{0.5f, 1.0f}, {0.0f, -20.0f}, {1020.0f, height}}, kCardBack)
        .GetGameObject();
}

// The shard bar of a card: the shard picture, the bar with its fill and its count.
EvolveProgress& ShardBar(engine::World& world, const std::string& name, engine::Transform& parent, float y,
                         bool withIcon) {
    // `y` is the offset from the parent's top edge. Inside the 700 wide bar stand the shard at the
    // left, the 440 wide strip from 80 on, and the count at the right edge.
    engine::GameObject& bar = widgets::Group(world, name, parent, {{0.5f, 1.0f}, {0.0f, y}, {700.0f, 70.0f}});
    engine::Image& back = widgets::Picture(world, name + "Back", bar.GetTransform(),
                                           {{0.0f, 0.5f}, {80.0f, 0.0f}, {440.0f, 50.0f}}, kBarBack);
    // Has exactly the place and size of the back and is made after it, so a full bar hides the
    // back and a partial one uncovers it from one side. The Filled type is needed for that: the
    // picture is cut off at the fill amount instead of being squeezed.
    engine::Image& fill =
        widgets::Picture(world, name + "Fill", bar.GetTransform(),
                         {{0.0f, 0.5f}, {80.0f, 0.0f}, {440.0f, 50.0f}}, ui_palette::kWhite);
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::ImageFillMethod::Horizontal);
    back.SetRaycastTarget(false);
    fill.SetRaycastTarget(false);
    engine::Image& shard = widgets::Picture(world, name + "Shard", bar.GetTransform(),
                                            {{0.0f, 0.5f}, {0.0f, 0.0f}, {60.0f, 60.0f}}, ui_palette::kWhite);
    // Stays null when `withIcon` is false, as for the weapon card, and goes to EvolveProgress like
    // that. Only the augment card lays a second picture over the shard.
    engine::Image* icon = nullptr;
    if (withIcon) {
        icon = &widgets::Picture(world, name + "Icon", shard.GetGameObject().GetTransform(),
                                 {{}, {}, {36.0f, 36.0f}}, ui_palette::kWhite);
    }
    engine::Text& count = widgets::Label(world, name + "Count", bar.GetTransform(),
                                         {{1.0f, 0.5f}, {0.0f, 0.0f}, {160.0f, 50.0f}}, "", 38.0f);
    EvolveProgress& progress = bar.AddComponent<EvolveProgress>();
    // Matched by position: count, fill, shard, icon, animator. The fill, the shard and the icon
    // are all images, so a swap among them would not be caught by the compiler.
    progress.SetSceneObjects({count, fill, shard, icon, bar.AddComponent<engine::Animator>()});
    return progress;
}

// An evolve button with its price in coins under the caption.
struct PricedButton {
    // EvolveButton sets all three before it returns the struct, so its callers use them without a
    // null check. They point at objects in the world; the struct owns nothing.
    engine::Button* button = nullptr;
    engine::Text* price = nullptr;
    engine::GameObject* badge = nullptr;
};

template <class T>
PricedButton EvolveButton(engine::World& world, const std::string& name, engine::Transform& parent,
                          Place place, T& target, void (T::*operation)()) {
    PricedButton made;
    // The button's own caption stays empty, because the label made below has to sit at the top
    // edge to leave room for the coin and the price. That label is 30 narrower than the button:
    // 390 on a button of 420.
    made.button = &ActionButton(world, name, parent, place, ui_palette::kWhite, "", target, operation);
    engine::Transform& face = made.button->GetGameObject().GetTransform();
    widgets::Label(world, name + "Caption", face,
                   {{0.5f, 1.0f}, {0.0f, -8.0f}, {place.size.x - 30.0f, 50.0f}}, "Evolve", 40.0f);
    widgets::Picture(world, name + "Coin", face, {{0.5f, 0.0f}, {-70.0f, 10.0f}, {40.0f, 40.0f}},
                     ui_palette::kWhite, "Coins")
        .SetRaycastTarget(false);
    // Aligned to the left so that the price starts beside the coin however many digits it has.
    made.price = &widgets::Label(world, name + "Price", face, {{0.5f, 0.0f}, {30.0f, 6.0f}, {150.0f, 46.0f}},
                                 "", 36.0f, engine::TextAlignment::MiddleLeft);
    made.badge = &RedDot(world, name + "Badge", face);
    return made;
}

// One stat row of the weapon card, made afresh for each stat.
engine::Prefab StatRowTemplate(const GameAssets& assets, std::shared_ptr<const WeaponStatIconsSO> icons) {
    // Only the address of `assets` is kept, and the badge channel is read through it each time a
    // row is made. So `assets` has to live as long as rows can still be created. The icons are
    // shared by value and may be null if the picture tables did not load.
    return engine::Prefab("WeaponStatRow", [assets = &assets, icons](engine::GameObject& root) {
        engine::World& world = root.GetWorld();
        engine::RectTransform& rect = engine::EnsureRectTransform(root);
        // Anchors and pivot at the top centre let the owner stack rows by a y offset alone, one
        // row height further down for each.
        rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect.SetPivot({0.5f, 1.0f});
        rect.SetSizeDelta({960.0f, kStatRowHeight - 14.0f});
        // Added before the children, because the upgrade button below needs the component as its
        // target.
        WeaponStatController& row = root.AddComponent<WeaponStatController>();

        // The row has two faces of full size: this one, and the locked one made further down,
        // which lies over it. Both are left switched on here; the row gets the two objects and
        // decides which is seen.
        engine::Image& active = widgets::Picture(world, "StatActive", root.GetTransform(), {}, kRowBack);
        engine::EnsureRectTransform(active.GetGameObject()).StretchToParent();
        engine::Transform& inside = active.GetGameObject().GetTransform();
        engine::Image& icon = widgets::Picture(
            world, "StatIcon", inside, {{0.0f, 0.5f}, {20.0f, 0.0f}, {70.0f, 70.0f}}, ui_palette::kWhite);
        icon.SetRaycastTarget(false);
        engine::Text& name =
            widgets::Label(world, "StatName", inside, {{0.0f, 1.0f}, {110.0f, -10.0f}, {480.0f, 50.0f}}, "",
                           36.0f, engine::TextAlignment::MiddleLeft);
        engine::Text& value =
            widgets::Label(world, "StatValue", inside, {{0.0f, 0.0f}, {110.0f, 12.0f}, {480.0f, 50.0f}}, "",
                           32.0f, engine::TextAlignment::MiddleLeft);
        value.SetColor(ui_palette::kDescriptionText);
        engine::Button& upgrade =
            ActionButton(world, "StatUpgrade", inside, {{1.0f, 0.5f}, {-20.0f, 0.0f}, {250.0f, 96.0f}},
                         ui_palette::kWhite, "", row, &WeaponStatController::UpdateStat);
        engine::Transform& face = upgrade.GetGameObject().GetTransform();
        widgets::Picture(world, "StatCoin", face, {{0.0f, 0.5f}, {20.0f, 0.0f}, {44.0f, 44.0f}},
                         ui_palette::kWhite, "Coins")
            .SetRaycastTarget(false);
        engine::Text& price =
            widgets::Label(world, "StatPrice", face, {{1.0f, 0.5f}, {-46.0f, 0.0f}, {140.0f, 60.0f}}, "",
                           40.0f, engine::TextAlignment::MiddleRight);
        engine::GameObject& badge = RedDot(world, "StatBadge", face);
        // Takes the same place and size as the upgrade button, so only one of the two should be
        // on. It is a child of the active face and not of the button, so hiding the button does
        // not hide it.
        engine::Text& max = widgets::Label(world, "StatMax", inside,
                                           {{1.0f, 0.5f}, {-20.0f, 0.0f}, {250.0f, 96.0f}}, "MAX", 44.0f);
        max.SetColor(ui_palette::kGold);

        engine::Image& locked = widgets::Picture(world, "StatLocked", root.GetTransform(), {}, kRowBack);
        engine::EnsureRectTransform(locked.GetGameObject()).StretchToParent();
        engine::Text& unlocksAt =
            widgets::Label(world, "StatUnlocksAt", locked.GetGameObject().GetTransform(), {}, "", 36.0f);
        engine::EnsureRectTransform(unlocksAt.GetGameObject()).StretchToParent();
        unlocksAt.SetColor(ui_palette::kDescriptionText);

        // The values go in by position. Four texts stand in a row here (name, value, price, unlock
        // level), so check their order against SceneObjects when adding a field. The image is the
        // upgrade button's own, the one whose sprite changes between ready and short.
        row.SetSceneObjects({active.GetGameObject(), locked.GetGameObject(), name, value, price, unlocksAt,
                             icon, upgrade.GetComponent<engine::Image>(), badge,
                             root.AddComponent<engine::Animator>(), upgrade.GetGameObject(),
                             max.GetGameObject()});
        row.SetIconsList(icons);
        row.SetImageSprites(kEvolveButtonSprites);
        row.SetUpdateBadgesChannel(assets->updateBadgesChannel);
    });
}

// Builds the weapon card and returns its controller, with the card switched off. `navigation` is
// passed on as received, null included.
WeaponInfoController& BuildWeaponCard(engine::World& world, const GameAssets& assets, engine::Transform& page,
                                      WeaponryMenuController& menu, NavigationController* navigation,
                                      std::shared_ptr<const WeaponStatIconsSO> icons) {
    engine::GameObject& card = Layer(world, "WeaponCard", page, kCardSortingOrder);
    // The controller has to exist before the buttons, which take it as their target.
    WeaponInfoController& controller = card.AddComponent<WeaponInfoController>();
    engine::Transform& panel = CardPanel(world, card, 1380.0f).GetTransform();

    ActionButton(world, "WeaponCardClose", panel, {{1.0f, 1.0f}, {-20.0f, -20.0f}, {90.0f, 90.0f}},
                 ui_palette::kQuietButton, "X", controller, &WeaponInfoController::Close);
    engine::Image& image =
        widgets::Picture(world, "WeaponCardImage", panel, {{0.5f, 1.0f}, {0.0f, -50.0f}, {300.0f, 180.0f}},
                         ui_palette::kWhite);
    engine::Image& rating =
        widgets::Picture(world, "WeaponCardRating", image.GetGameObject().GetTransform(),
                         {{0.0f, 1.0f}, {-60.0f, 20.0f}, {80.0f, 80.0f}}, ui_palette::kWhite);
    engine::Text& title = widgets::Label(world, "WeaponCardTitle", panel,
                                         {{0.5f, 1.0f}, {0.0f, -250.0f}, {800.0f, 80.0f}}, "", 60.0f);
    engine::GameObject& levelObject =
        widgets::Group(world, "WeaponCardLevel", panel, {{0.5f, 1.0f}, {0.0f, -330.0f}, {400.0f, 60.0f}});
    engine::Text& level = widgets::Label(world, "WeaponCardLevelText", levelObject.GetTransform(),
                                         {{0.5f, 0.5f}, {30.0f, 0.0f}, {300.0f, 56.0f}}, "", 44.0f);
    level.SetColor(ui_palette::kGold);
    engine::Image& rating2 =
        widgets::Picture(world, "WeaponCardRating2", levelObject.GetTransform(),
                         {{0.0f, 0.5f}, {10.0f, 0.0f}, {56.0f, 56.0f}}, ui_palette::kWhite);
    engine::Text& description = widgets::Label(world, "WeaponCardDescription", panel,
                                               {{0.5f, 1.0f}, {0.0f, -400.0f}, {900.0f, 90.0f}}, "", 34.0f);
    description.SetColor(ui_palette::kDescriptionText);
    // The weapon's bar shows the shard picture alone, without an icon over it.
    EvolveProgress& progress = ShardBar(world, "WeaponCardShards", panel, -510.0f, false);

    // Centres at -230 and 230 with a width of 420 leave 40 units between the two buttons. The
    // store button and the unlock text lie on this same row at -610, so the controller gets the
    // object of each and must not show them all together.
    const Place left{{0.5f, 1.0f}, {-230.0f, -610.0f}, {420.0f, 130.0f}};
    const Place right{{0.5f, 1.0f}, {230.0f, -610.0f}, {420.0f, 130.0f}};
    const PricedButton evolve =
        EvolveButton(world, "WeaponCardEvolve", panel, left, controller, &WeaponInfoController::Evolve);
    engine::Button& equip = ActionButton(world, "WeaponCardEquip", panel, right, ui_palette::kButton, "Equip",
                                         controller, &WeaponInfoController::Equip);
    engine::Button& store = ActionButton(
        world, "WeaponCardStore", panel, {{0.5f, 1.0f}, {0.0f, -610.0f}, {560.0f, 130.0f}},
        ui_palette::kAdButton, "Get from Store", controller, &WeaponInfoController::GoToShopWeaponBungles);
    engine::GameObject& unlockObject =
        widgets::Group(world, "WeaponCardUnlock", panel, {{0.5f, 1.0f}, {0.0f, -610.0f}, {900.0f, 130.0f}});
    engine::Text& unlock =
        widgets::Label(world, "WeaponCardUnlockText", unlockObject.GetTransform(), {}, "", 48.0f);
    engine::EnsureRectTransform(unlock.GetGameObject()).StretchToParent();
    unlock.SetColor(ui_palette::kGold);

    // Room for four rows: 4 × 140 = 560, which from 780 down ends at 1340 of the panel's 1380. A
    // fifth row would run out of the panel.
    engine::GameObject& rows = widgets::Group(world, "WeaponCardStats", panel,
                                              {{0.5f, 1.0f}, {0.0f, -780.0f}, {960.0f, 4 * kStatRowHeight}});
    WeaponryStatsController& stats = rows.AddComponent<WeaponryStatsController>();
    stats.SetSceneObjects(StatRowTemplate(assets, std::move(icons)), rows, nullptr, kStatRowHeight);

    // Again matched by position. The first rating image hangs on the weapon's picture and has an
    // animator, the second stands beside the level. Objects are passed next to their texts and
    // images so that the controller can hide a whole part, such as the level group with the small
    // rating in it.
    controller.SetSceneObjects({stats,
                                navigation,
                                menu,
                                image,
                                title,
                                level,
                                levelObject,
                                description,
                                progress,
                                progress.GetGameObject(),
                                evolve.price,
                                unlockObject,
                                unlock,
                                equip.GetGameObject(),
                                evolve.button->GetGameObject(),
                                store.GetGameObject(),
                                *evolve.badge,
                                image.GetGameObject().AddComponent<engine::Animator>(),
                                rating.GetGameObject().AddComponent<engine::Animator>(),
                                nullptr,
                                evolve.button->GetComponent<engine::Image>(),
                                rating,
                                rating2});
    controller.SetSprites({kEvolveButtonSprites, kRatingSprites});
    controller.SetUpdateBadgesChannel(assets.updateBadgesChannel);
    // Switched off only after everything is wired; the card waits like this until its controller
    // shows it.
    card.SetActive(false);
    return controller;
}

// Fills one stat strip of the augment card: title, current value, arrow, next value. `name` is put
// before each child's name, so the two strips can be told apart in the scene. The arrow and the
// next value are also returned as objects, which lets the controller hide them and leave the
// current value standing alone.
AugmentsInfoController::StatBlock StatLine(engine::World& world, const std::string& name,
                                           engine::Transform& parent) {
    AugmentsInfoController::StatBlock block;
    block.title =
        &widgets::Label(world, name + "Title", parent, {{0.0f, 0.5f}, {40.0f, 0.0f}, {440.0f, 60.0f}}, "",
                        38.0f, engine::TextAlignment::MiddleLeft);
    block.current = &widgets::Label(world, name + "Current", parent,
                                    {{0.5f, 0.5f}, {110.0f, 0.0f}, {160.0f, 60.0f}}, "", 40.0f);
    engine::Text& arrow = widgets::Label(world, name + "Arrow", parent,
                                         {{0.5f, 0.5f}, {220.0f, 0.0f}, {60.0f, 60.0f}}, ">", 40.0f);
    arrow.SetColor(ui_palette::kDescriptionText);
    block.nextArrow = &arrow.GetGameObject();
    engine::Text& next = widgets::Label(world, name + "Next", parent,
                                        {{0.5f, 0.5f}, {330.0f, 0.0f}, {160.0f, 60.0f}}, "", 40.0f);
    // Color holds parts of 1, so the byte values are divided by 255: about 0.49, 0.89 and 0.01, a
    // bright green that sets the next value off from the current one.
    next.SetColor(engine::Color{125.0f / 255.0f, 226.0f / 255.0f, 2.0f / 255.0f, 1.0f});
    block.next = &next;
    block.nextObject = &next.GetGameObject();
    return block;
}

// Needs the equipment panel and the picker to exist already, as the controller refers to both. The
// way back, from the equipment panel to this card, is set later in BuildWeaponryPage.
AugmentsInfoController& BuildAugmentCard(engine::World& world, const GameAssets& assets,
                                         engine::Transform& page, WeaponryMenuController& menu,
                                         WeaponryEquipmentController& equipment,
                                         AugmentsShadowPicker& picker) {
    engine::GameObject& card = Layer(world, "AugmentCard", page, kCardSortingOrder);
    AugmentsInfoController& controller = card.AddComponent<AugmentsInfoController>();
    engine::Transform& panel = CardPanel(world, card, 1180.0f).GetTransform();

    ActionButton(world, "AugmentCardClose", panel, {{1.0f, 1.0f}, {-20.0f, -20.0f}, {90.0f, 90.0f}},
                 ui_palette::kQuietButton, "X", controller, &AugmentsInfoController::Close);
    engine::Image& tier =
        widgets::Picture(world, "AugmentCardTier", panel, {{0.5f, 1.0f}, {0.0f, -50.0f}, {220.0f, 220.0f}},
                         ui_palette::kWhite);
    engine::Image& image = widgets::Picture(world, "AugmentCardImage", tier.GetGameObject().GetTransform(),
                                            {{}, {}, {130.0f, 130.0f}}, ui_palette::kWhite);
    // At 260 it is larger than the 220 tier picture, so the glow shows around the edge. It is made
    // after the augment's picture and lies over it, which is why its colour is mostly transparent.
    engine::Image& effect = widgets::Picture(world, "AugmentCardUpgrade", tier.GetGameObject().GetTransform(),
                                             {{}, {}, {260.0f, 260.0f}}, kEffectGlow);
    effect.SetRaycastTarget(false);
    engine::Text& title = widgets::Label(world, "AugmentCardTitle", panel,
                                         {{0.5f, 1.0f}, {0.0f, -290.0f}, {800.0f, 80.0f}}, "", 60.0f);
    engine::Text& level = widgets::Label(world, "AugmentCardLevel", panel,
                                         {{0.5f, 1.0f}, {0.0f, -370.0f}, {400.0f, 56.0f}}, "", 44.0f);
    level.SetColor(ui_palette::kGold);
    engine::GameObject& classRow =
        widgets::Group(world, "AugmentCardClass", panel, {{0.5f, 1.0f}, {0.0f, -436.0f}, {520.0f, 60.0f}});
    engine::Image& classIcon =
        widgets::Picture(world, "AugmentCardClassIcon", classRow.GetTransform(),
                         {{0.0f, 0.5f}, {0.0f, 0.0f}, {56.0f, 56.0f}}, ui_palette::kWhite);
    engine::Text& classText = widgets::Label(world, "AugmentCardClassText", classRow.GetTransform(),
                                             {{0.0f, 0.5f}, {70.0f, 0.0f}, {450.0f, 56.0f}}, "", 38.0f,
                                             engine::TextAlignment::MiddleLeft);
    engine::Text& description = widgets::Label(world, "AugmentCardDescription", panel,
                                               {{0.5f, 1.0f}, {0.0f, -510.0f}, {900.0f, 110.0f}}, "", 34.0f);
    description.SetColor(ui_palette::kDescriptionText);
    EvolveProgress& progress = ShardBar(world, "AugmentCardShards", panel, -640.0f, true);

    // Each strip is a picture with its own children, so the second can be hidden as a whole
    // through secondStatObject when an augment has only one stat.
    engine::Image& first = widgets::Picture(world, "AugmentCardStat1", panel,
                                            {{0.5f, 1.0f}, {0.0f, -730.0f}, {960.0f, 80.0f}}, kRowBack);
    engine::Image& second = widgets::Picture(world, "AugmentCardStat2", panel,
                                             {{0.5f, 1.0f}, {0.0f, -820.0f}, {960.0f, 80.0f}}, kRowBack);

    const Place left{{0.5f, 1.0f}, {-230.0f, -940.0f}, {420.0f, 130.0f}};
    const Place right{{0.5f, 1.0f}, {230.0f, -940.0f}, {420.0f, 130.0f}};
    const PricedButton evolve =
        EvolveButton(world, "AugmentCardEvolve", panel, left, controller, &AugmentsInfoController::Evolve);
    // Equip and Unequip share one place. Both are left on here, with Unequip on top; the
    // controller gets both objects and has to keep just one visible.
    engine::Button& equip = ActionButton(world, "AugmentCardEquip", panel, right, ui_palette::kButton,
                                         "Equip", controller, &AugmentsInfoController::Equip);
    engine::Button& unEquip = ActionButton(world, "AugmentCardUnEquip", panel, right, ui_palette::kWarnButton,
                                           "Unequip", controller, &AugmentsInfoController::UnEquip);

    AugmentsInfoController::SceneObjects scene;
    scene.weaponryEquipmentController = equipment;
    scene.shadowPicker = picker;
    scene.menu = menu;
    scene.tierImage = tier;
    scene.image = image;
    scene.title = title;
    scene.level = level;
    scene.description = description;
    scene.evolveProgress = progress;
    scene.coinsText = evolve.price;
    scene.classIcon = classIcon;
    scene.classText = classText;
    scene.stat1 = StatLine(world, "AugmentCardStat1", first.GetGameObject().GetTransform());
    scene.stat2 = StatLine(world, "AugmentCardStat2", second.GetGameObject().GetTransform());
    scene.secondStatObject = second.GetGameObject();
    scene.unEquipButton = unEquip.GetGameObject();
    scene.equipButton = equip.GetGameObject();
    scene.evolveButton = evolve.button->GetGameObject();
    scene.badge = *evolve.badge;
    // Takes the object of the glow, although the field's name speaks of an animator.
    scene.upgradeAnimator = effect.GetGameObject();
    scene.buttonEvolveImage = evolve.button->GetComponent<engine::Image>();
    // The struct is moved, so `scene` must not be read after this line.
    controller.SetSceneObjects(std::move(scene));
    controller.SetImageSprites(kEvolveButtonSprites);
    controller.SetUpdateBadgesChannel(assets.updateBadgesChannel);
    card.SetActive(false);
    return controller;
}

// Captures nothing, so unlike the stat row's template it depends on no assets and can be kept for
// any length of time.
engine::Prefab InfoRowTemplate() {
    return engine::Prefab("WeaponryInfoRow", [](engine::GameObject& root) {
        engine::World& world = root.GetWorld();
        engine::RectTransform& rect = engine::EnsureRectTransform(root);
        rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect.SetPivot({0.5f, 1.0f});
        rect.SetSizeDelta({940.0f, kInfoRowHeight - 14.0f});
        // The background sits on the root itself, so the row has no face to switch and is shown or
        // hidden as a whole.
        root.AddComponent<engine::Image>().SetColor(kRowBack);
        engine::Text& title = widgets::Label(world, "InfoRowTitle", root.GetTransform(),
                                             {{0.0f, 1.0f}, {24.0f, -8.0f}, {880.0f, 50.0f}}, "", 40.0f,
                                             engine::TextAlignment::MiddleLeft);
        engine::Text& description = widgets::Label(world, "InfoRowDescription", root.GetTransform(),
                                                   {{0.0f, 0.0f}, {24.0f, 8.0f}, {880.0f, 70.0f}}, "", 30.0f,
                                                   engine::TextAlignment::MiddleLeft);
        description.SetColor(ui_palette::kDescriptionText);
        root.AddComponent<WeaponryInfoListItem>().SetTexts(title, description);
    });
}

WeaponryInfoController& BuildInfoPanel(engine::World& world, engine::Transform& page) {
    engine::GameObject& panelLayer = Layer(world, "WeaponryInfo", page, kCardSortingOrder);
    WeaponryInfoController& controller = panelLayer.AddComponent<WeaponryInfoController>();
    engine::Transform& panel = CardPanel(world, panelLayer, 1180.0f).GetTransform();
    widgets::Label(world, "WeaponryInfoTitle", panel, {{0.5f, 1.0f}, {0.0f, -40.0f}, {760.0f, 80.0f}},
                   "Equipped augments", 56.0f);
    ActionButton(world, "WeaponryInfoClose", panel, {{1.0f, 1.0f}, {-20.0f, -20.0f}, {90.0f, 90.0f}},
                 ui_palette::kQuietButton, "X", controller, &WeaponryInfoController::Close);
    // Six rows, one for each slot: 6 × 150 = 900, from 150 down to 1050 of the panel's 1180.
    engine::GameObject& rows = widgets::Group(world, "WeaponryInfoRows", panel,
                                              {{0.5f, 1.0f}, {0.0f, -150.0f}, {940.0f, 6 * kInfoRowHeight}});
    // Lies in the area of the rows, so it should be seen only when there are none. It is left on
    // here, and the controller is given its object to switch.
    engine::Text& empty =
        widgets::Label(world, "WeaponryInfoEmpty", panel, {{0.5f, 1.0f}, {0.0f, -300.0f}, {860.0f, 120.0f}},
                       "No augments in the slots yet", 44.0f);
    empty.SetColor(ui_palette::kDescriptionText);
    controller.SetSceneObjects({InfoRowTemplate(), rows, kInfoRowHeight, nullptr, empty.GetGameObject()});
    panelLayer.SetActive(false);
    return controller;
}

// The equipped weapon and its six slots, across the top of the page.
WeaponryEquipmentController& BuildEquipmentPanel(engine::World& world, const GameAssets& assets,
                                                 engine::Transform& page, WeaponryMenuController& menu) {
    // 480 high from 250 below the page's top, so it ends at 730, where the sort toggle begins.
    engine::GameObject& panel = widgets::Group(world, "WeaponryEquipment", page,
                                               {{0.5f, 1.0f}, {0.0f, -250.0f}, {kPageWidth, 480.0f}});
    WeaponryEquipmentController& controller = panel.AddComponent<WeaponryEquipmentController>();
    engine::Transform& inside = panel.GetTransform();
    WeaponryEquipmentController::SceneObjects scene;
    // The cards and the picker do not exist yet, so their fields keep their defaults until
    // BuildWeaponryPage fills them in.
    scene.menu = menu;

    // The tier picture doubles as the button that opens the weapon's info, so the button is added
    // to it by hand instead of through ActionButton. The pictures laid over it give up their
    // raycast targets to leave the whole area tappable.
    engine::Image& tier =
        widgets::Picture(world, "WeaponryWeaponTier", inside,
                         {{0.5f, 1.0f}, {0.0f, -10.0f}, {400.0f, 240.0f}}, ui_palette::kWhite);
    engine::GameObject& weaponButton = tier.GetGameObject();
    engine::Button& button = weaponButton.AddComponent<engine::Button>();
    button.SetTargetGraphic(&tier);
    button.onClick.AddListener(weaponButton, [ref = engine::Ref<WeaponryEquipmentController>(controller)] {
        if (WeaponryEquipmentController* const live = ref.Get()) {
            live->ShowWeaponInfo();
        }
    });
    scene.weaponTierImage = tier;
    scene.weaponImage =
        &widgets::Picture(world, "WeaponryWeapon", weaponButton.GetTransform(),
                          {{0.5f, 0.5f}, {0.0f, 20.0f}, {280.0f, 160.0f}}, ui_palette::kWhite);
    scene.weaponImage->SetRaycastTarget(false);
    engine::Text& level = widgets::Label(world, "WeaponryWeaponLevel", weaponButton.GetTransform(),
                                         {{0.5f, 0.0f}, {0.0f, 10.0f}, {300.0f, 56.0f}}, "", 44.0f);
    level.SetColor(ui_palette::kGold);
    scene.weaponLevelText = level;
    scene.ratingImage =
        &widgets::Picture(world, "WeaponryWeaponRating", weaponButton.GetTransform(),
                          {{0.0f, 1.0f}, {10.0f, -10.0f}, {80.0f, 80.0f}}, ui_palette::kWhite);
    scene.ratingImage->SetRaycastTarget(false);
    scene.weaponBadge = RedDot(world, "WeaponryWeaponBadge", weaponButton.GetTransform());
    scene.weaponAnimator = weaponButton.AddComponent<engine::Animator>();

    engine::GameObject& slotsLayer =
        widgets::Group(world, "WeaponrySlots", inside, {{0.5f, 1.0f}, {0.0f, -280.0f}, {kPageWidth, 200.0f}});
    // The slots have a canvas to themselves so that the controller can raise them above the
    // picker's shadow without lifting the weapon along with them.
    engine::Canvas& slotsCanvas = slotsLayer.AddComponent<engine::Canvas>();
    slotsCanvas.SetOverrideSorting(true);
    slotsCanvas.SetSortingOrder(WeaponryEquipmentController::kNormalSortingOrder);
    scene.augmentSlotsCanvas = slotsCanvas;
    for (int i = 0; i < WeaponryEquipmentController::kSlotCount; ++i) {
        const std::string name = "AugmentSlot" + std::to_string(i);
        // 2.5 is the middle of the indices 0 to 5, so the row is centred: slot 0 stands at 164 ×
        // -2.5 = -410, slot 2 at -82, slot 5 at 410. With another slot count this number has to
        // change as well.
        const float x = kSlotSpacing * (static_cast<float>(i) - 2.5f);
        engine::Image& frame =
            widgets::Picture(world, name, slotsLayer.GetTransform(),
                             {{0.5f, 1.0f}, {x, -5.0f}, {kSlotSize, kSlotSize}}, ui_palette::kWhite);
        engine::GameObject& slotObject = frame.GetGameObject();
        engine::Button& slotButton = slotObject.AddComponent<engine::Button>();
        slotButton.SetTargetGraphic(&frame);
        // `i` is captured by value, so each button keeps the number of its own slot after the loop
        // has moved on.
        slotButton.onClick.AddListener(slotObject,
                                       [ref = engine::Ref<WeaponryEquipmentController>(controller), i] {
                                           if (WeaponryEquipmentController* const live = ref.Get()) {
                                               live->ShowAugmentInfo(i);
                                           }
                                       });
        WeaponryEquipmentController::Slot& slot = scene.slots[static_cast<std::size_t>(i)];
        slot.button = slotButton;
        slot.frame = frame;
        slot.picture = &widgets::Picture(world, name + "Augment", slotObject.GetTransform(),
                                         {{}, {}, {84.0f, 84.0f}}, ui_palette::kWhite);
        slot.picture->SetRaycastTarget(false);
        // Hangs below the frame and may be wider than it: 164 - 8 = 156 units, which still keeps
        // the labels of neighbouring slots apart.
        slot.level = &widgets::Label(world, name + "Level", slotObject.GetTransform(),
                                     {{0.5f, 0.0f}, {0.0f, -46.0f}, {kSlotSpacing - 8.0f, 40.0f}}, "", 32.0f);
        slot.badge = RedDot(world, name + "Badge", slotObject.GetTransform());
        slot.animator = slotObject.AddComponent<engine::Animator>();
        // The first slot gets no locked text, so its lockedText keeps the default. Code that walks
        // the slots has to allow for that.
        if (i > 0) {
            engine::Text& locked = widgets::Label(world, name + "Locked", slotObject.GetTransform(),
                                                  {{}, {}, {kSlotSize - 16.0f, 50.0f}}, "", 34.0f);
            locked.SetColor(ui_palette::kDescriptionText);
            slot.lockedText = locked;
        }
    }
    // A first wiring, enough for the panel's own parts. The card and picker fields follow through
    // a second call.
    controller.SetSceneObjects(std::move(scene));
    controller.SetSprites({"AugmentSlotPick", kRatingSprites});
    controller.SetTutorialEvent(assets.tutorialTriggerEvent);
    controller.SetUpdateBadgesChannel(assets.updateBadgesChannel);
    return controller;
}

} // namespace

} // namespace weaponry_scene

// The order of the steps matters: the menu comes first because nearly every part refers to it, the
// cards come after the picker and the equipment panel, and the menu's own wiring comes last. The
// returned pointers refer to components and objects in the world and are what BuildWeaponryGrids
// works from.
WeaponryPage BuildWeaponryPage(engine::World& world, const GameAssets& assets, engine::GameObject& page,
                               NavigationController* navigation) {
    using namespace weaponry_scene;
    WeaponryPage made;
    engine::Transform& root = page.GetTransform();
    WeaponryMenuController& menu = page.AddComponent<WeaponryMenuController>();
    made.menu = &menu;
    const std::optional<ItemPictureTables> pictures = ItemPictureTables::Load(world.Assets());
    // If the picture tables do not load, the page is built all the same and the stat rows receive
    // a null icon list.
    std::shared_ptr<const WeaponStatIconsSO> icons = pictures ? pictures->weaponStatIcons : nullptr;

    made.equipment = &BuildEquipmentPanel(world, assets, root, menu);
    WeaponryEquipmentController& equipment = *made.equipment;

    made.info = &BuildInfoPanel(world, root);
    // Built after the info panel, whose controller is the button's target.
    ActionButton(world, "WeaponryInfoButton", root, {{1.0f, 1.0f}, {-50.0f, -250.0f}, {170.0f, 80.0f}},
                 ui_palette::kQuietButton, "Info", *made.info, &WeaponryInfoController::Show);
    // Made without a caption: the label below is handed to the menu, which changes its words with
    // the sort type.
    engine::Button& sort =
        ActionButton(world, "WeaponrySort", root, {{1.0f, 1.0f}, {-50.0f, -730.0f}, {300.0f, 70.0f}},
                     ui_palette::kQuietButton, "", menu, &WeaponryMenuController::ToggleSortType);
    engine::Text& sortText =
        widgets::Label(world, "WeaponrySortText", sort.GetGameObject().GetTransform(), {}, "", 38.0f);
    engine::EnsureRectTransform(sortText.GetGameObject()).StretchToParent();

    // The grids' scroll view, from under the toggle to the bottom of the page.
    engine::GameObject& view = widgets::Cover(world, "WeaponryGrids", root);
    engine::RectTransform& viewRect = engine::EnsureRectTransform(view);
    // Insets from the page's edges: 40 at the left, right and bottom, and kGridsTop at the top. On
    // a page 1080 wide this leaves 1000, the width given to the content below.
    viewRect.SetOffsetMin({40.0f, 40.0f});
    viewRect.SetOffsetMax({-40.0f, kGridsTop});
    // Clips the items to the view; without it rows scrolled upwards would be drawn over the toggle
    // and the equipment panel.
    view.AddComponent<engine::RectMask2D>();
    engine::ScrollRect& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    engine::GameObject& content = widgets::Group(world, "WeaponryGridsContent", view.GetTransform(),
                                                 {{0.5f, 1.0f}, {}, {kPageWidth - 80.0f, 1600.0f}});
    engine::RectTransform& contentRect = engine::EnsureRectTransform(content);
    scroll.SetContent(&contentRect);
    // Made here and not with the grids, because the menu needs its rect and text in
    // SetSceneObjects below, before the grids are built.
    engine::GameObject& divider = widgets::Group(world, "AugmentsGridDivider", content.GetTransform(),
                                                 {{0.5f, 1.0f}, {0.0f, -20.0f}, {kPageWidth - 80.0f, 70.0f}});
    engine::Text& dividerText =
        widgets::Label(world, "AugmentsGridDividerText", divider.GetTransform(), {}, "Augments", 48.0f);
    engine::EnsureRectTransform(dividerText.GetGameObject()).StretchToParent();
    dividerText.SetColor(ui_palette::kGold);
    made.gridsContent = &content;
    made.augmentsGridDivider = &divider;

    // The picker's shadow: a tap on it gives up the pick.
    engine::GameObject& pickerLayer = Layer(world, "AugmentsPicker", root, kPickerShadowSortingOrder);
    // The picker sits on the layer, which stays active, and only the shadow under it is switched
    // on and off. The hint is a child of the shadow and so comes and goes with it.
    AugmentsShadowPicker& picker = pickerLayer.AddComponent<AugmentsShadowPicker>();
    engine::Button& shadow = ActionButton(world, "AugmentsPickerShadow", pickerLayer.GetTransform(), {},
                                          kPickerShade, "", picker, &AugmentsShadowPicker::Hide);
    engine::EnsureRectTransform(shadow.GetGameObject()).StretchToParent();
    engine::Text& hint = widgets::Label(world, "AugmentsPickerHint", shadow.GetGameObject().GetTransform(),
                                        {{0.5f, 0.5f}, {0.0f, -200.0f}, {900.0f, 120.0f}},
                                        "Tap a slot for the augment", 48.0f);
    hint.SetColor(ui_palette::kGold);
    picker.SetShadow(shadow.GetGameObject());
    shadow.GetGameObject().SetActive(false);
    made.picker = &picker;

    // The icons are moved on to the card's row template, so the local pointer is empty from here
    // on.
    made.weaponCard = &BuildWeaponCard(world, assets, root, menu, navigation, std::move(icons));
    made.augmentCard = &BuildAugmentCard(world, assets, root, menu, equipment, picker);

    // Starts from the scene the panel already has and adds the three fields that could not be
    // filled before. A blank struct would lose the weapon's pictures and all the slots, since
    // SetSceneObjects takes the whole set.
    WeaponryEquipmentController::SceneObjects scene = equipment.Scene();
    scene.weaponInfo = made.weaponCard;
    scene.augmentInfo = made.augmentCard;
    scene.augmentsShadowPicker = picker;
    equipment.SetSceneObjects(std::move(scene));

    // Only now does every part the menu refers to exist.
    menu.SetSceneObjects({made.weaponCard, made.augmentCard, equipment, scroll, contentRect,
                          engine::EnsureRectTransform(divider), dividerText, sortText});
    // Must happen before BuildWeaponryGrids, which reads the tier and shard pictures back from the
    // menu once.
    menu.SetSprites(kMenuSprites);
    return made;
}

} // namespace vexium
