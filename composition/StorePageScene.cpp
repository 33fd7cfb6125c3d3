/*
 * Builds the store page in code: a clipped, vertically scrolling view holding four sections
 * stacked at computed offsets, and a box opening screen that hangs from another parent, outside
 * the scroll view. Each section builder creates its widgets, gathers them in the controller's
 * SceneObjects and hands them over in one call, while the buttons reach their controllers through
 * Call. BuildStorePage then links the controllers: gacha gets the opening screen, combo gets
 * gacha, and the opening screen gets combo last, which closes the ring. At the end it registers
 * the sections and panels with the store menu and routes the rewarded ad answers to static
 * callbacks.
 */
#include "composition/StorePageScene.h"

#include "core/ui/HudWidgets.h"
#include "core/ui/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "flow/GameAssets.h"
#include "menus/gacha/GachaOpeningController.h"
#include "menus/gacha/StoreGachaComboController.h"
#include "menus/gacha/StoreGachaController.h"
#include "menus/store/DailyShop.h"
#include "menus/store/StoreCoinsController.h"
#include "menus/store/StoreMenuController.h"
#include "online/Advertisement.h"
#include "popups/RewardIconSets.h"
#include "popups/RewardIconTemplate.h"

#include <functional>
#include <string>
#include <vector>

namespace vexium {

namespace {

namespace widgets = hud_widgets;

// Above the bottom bar's buttons (563), below the reward popup (1000).
constexpr int kOpeningSortingOrder = 900;
// The menu's header band, which the opening screen leaves uncovered.
constexpr float kHeaderClearance = 230.0f;
// The rows of cards are laid out by hand to fit this width: two box cards take 450 + 30 + 450 =
// 930, three coin packs 3 * 296 + 2 * 20 = 928, four daily offers 4 * 222 + 3 * 12 = 924.
// Narrowing it means changing the card sizes and steps in the section builders too.
constexpr float kSectionWidth = 960.0f;
constexpr float kSectionGap = 24.0f;
constexpr float kSectionTitleSize = 56.0f;
constexpr float kStoreTextSize = 40.0f;
constexpr float kStorePriceSize = 44.0f;
constexpr engine::Color kSectionBack{0.18f, 0.2f, 0.27f, 1.0f};
constexpr engine::Color kCardBack{0.24f, 0.26f, 0.34f, 1.0f};
constexpr engine::Color kStoreBadge{0.9f, 0.15f, 0.15f, 1.0f};
constexpr engine::Color kSoldText{0.6f, 0.62f, 0.68f, 1.0f};

// A button of the store: its face, an icon on the left and its text on the right of the icon.
struct StoreButtonParts {
    // Both pointers are set by StoreButton on every call. They point at objects made in the world,
    // so this struct owns nothing and can be copied freely.
    engine::GameObject* object = nullptr;
    engine::Text* text = nullptr;
};

// Makes the face picture first, puts the Button on that same object, and hangs the icon and the
// label under it. The handler is taken by value and moved into the click event, so a caller may
// pass the same std::function to several buttons. An empty icon name skips the icon and lets the
// text start at the left margin.
StoreButtonParts StoreButton(engine::World& world, const std::string& name, engine::Transform& parent,
                             widgets::Place place, engine::Color color, const std::string& icon,
                             const std::string& text, std::function<void()> onClick) {
    engine::Image& face = widgets::Picture(world, name, parent, place, color);
    engine::GameObject& object = face.GetGameObject();
    engine::Button& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    button.onClick.AddListener(object, std::move(onClick));
    // The icon is a square 30 units lower than the button: a button 100 high gets an icon of 70,
    // so the text starts at 16 + 70 + 8 = 94. Without an icon it starts at 16.
    const float iconSize = place.size.y - 30.0f;
    float textLeft = 16.0f;
    if (!icon.empty()) {
        engine::Image& picture =
            widgets::Picture(world, name + "Icon", object.GetTransform(),
                             {{0.0f, 0.5f}, {16.0f, 0.0f}, {iconSize, iconSize}}, ui_palette::kWhite, icon);
        // The icon lies over the face; leaving it out of the raycast keeps the face as the part
        // that takes the tap.
        picture.SetRaycastTarget(false);
        // With the pivot on the left edge, the offset of 16 is the gap between the button's edge
        // and the icon, whatever the icon's size.
        engine::EnsureRectTransform(picture.GetGameObject()).SetPivot({0.0f, 0.5f});
        textLeft += iconSize + 8.0f;
    }
    engine::Text& label =
        widgets::Label(world, name + "Text", object.GetTransform(), {}, text, kStorePriceSize);
    // The label is created with an empty place because its rect is set here: stretched over the
    // button, then inset past the icon on the left and by 16 on the right. On a button 390 wide
    // with an icon 70 wide, 390 - 94 - 16 = 280 units remain for the text.
    engine::RectTransform& rect = engine::EnsureRectTransform(label.GetGameObject());
    rect.StretchToParent();
    rect.SetOffsetMin({textLeft, 10.0f});
    rect.SetOffsetMax({-16.0f, -10.0f});
    return {&object, &label};
}

// Makes the dot in the parent's top right corner and leaves it hidden. The returned object goes to
// a controller, which is what can switch it on. It ignores raycasts, so a tap on it is left to the
// button or card below.
engine::GameObject& StoreBadgeDot(engine::World& world, const std::string& name, engine::Transform& parent) {
    engine::Image& badge = widgets::Picture(
        world, name, parent, {{1.0f, 1.0f}, {-14.0f, -14.0f}, {40.0f, 40.0f}}, kStoreBadge, "MenuBadge");
    badge.SetRaycastTarget(false);
    badge.GetGameObject().SetActive(false);
    return badge.GetGameObject();
}

// A section of the scroll view: its backdrop `top` units under the content's top edge, with a title.
engine::GameObject& StoreSection(engine::World& world, const std::string& name, engine::Transform& content,
                                 float top, float height, const std::string& title) {
    // `top` is a positive distance downwards, while the y offset grows upwards from the top edge,
    // hence the minus sign.
    engine::Image& back = widgets::Picture(
        world, name, content, {{0.5f, 1.0f}, {0.0f, -top}, {kSectionWidth, height}}, kSectionBack);
    widgets::Label(world, name + "Title", back.GetGameObject().GetTransform(),
                   {{0.5f, 1.0f}, {0.0f, -16.0f}, {kSectionWidth - 60.0f, 70.0f}}, title, kSectionTitleSize);
    return back.GetGameObject();
}

// Turns a controller's method into a click handler. The handler holds a Ref instead of the plain
// reference, so a click that arrives after the controller is gone finds null and does nothing. The
// method pointer is kept by value, which lets callers choose it with a conditional expression.
template <class T> std::function<void()> Call(T& target, void (T::*operation)()) {
    return [live = engine::Ref<T>(target), operation] {
        if (T* const shown = live.Get()) {
            (shown->*operation)();
        }
    };
}

// One box's card: its name, what it holds, its chest, the key-or-gems button and the ad button.
struct BoxCard {
    // The count on the key button, the text of `byKey`.
    engine::Text* keyValue = nullptr;
    // The cost on the gems button, the text of `byGem`.
    engine::Text* price = nullptr;
    // `byKey` and `byGem` occupy the same place on the card, so one of the two has to be inactive
    // for the other to be seen and tapped.
    engine::GameObject* byKey = nullptr;
    engine::GameObject* byGem = nullptr;
    engine::GameObject* byAd = nullptr;
    // Both badges are children of their buttons, so hiding a button hides its badge with it.
    engine::GameObject* keyBadge = nullptr;
    engine::GameObject* adBadge = nullptr;
    // Set for the lab card, null for the secret one; check which card is at hand before
    // dereferencing it.
    engine::Canvas* keyCanvas = nullptr;
};

// Builds either card from one layout; `secret` picks the name prefix, the key icon, the item count
// and the three controller methods. The prefix also forms the chest's sprite name, "LabChest" or
// "SecretChest", so renaming a kind would change the sprite asked for as well as the caption. `x`
// is the card's centre measured from the middle of the section.
BoxCard BuildBoxCard(engine::World& world, StoreGachaController& gacha, engine::Transform& section, float x,
                     bool secret) {
    const std::string kind = secret ? "Secret" : "Lab";
    BoxCard card;
    engine::Image& back = widgets::Picture(world, kind + "BoxCard", section,
                                           {{0.5f, 0.0f}, {x, 24.0f}, {450.0f, 520.0f}}, kCardBack);
    engine::Transform& inside = back.GetGameObject().GetTransform();
    widgets::Label(world, kind + "BoxName", inside, {{0.5f, 1.0f}, {0.0f, -14.0f}, {400.0f, 60.0f}},
                   kind + " Box", 46.0f);
    // The count comes from the controller's constants, so the caption follows when they change.
    widgets::Label(
        world, kind + "BoxItems", inside, {{0.5f, 1.0f}, {0.0f, -74.0f}, {400.0f, 44.0f}},
        std::to_string(secret ? StoreGachaController::kSecretItems : StoreGachaController::kLabItems) +
            " items",
        34.0f)
        .SetColor(ui_palette::kDescriptionText);
    widgets::Picture(world, kind + "BoxChest", inside, {{0.5f, 1.0f}, {0.0f, -124.0f}, {130.0f, 120.0f}},
                     ui_palette::kWhite, kind + "Chest")
        .SetRaycastTarget(false);
    // The key face and the gems face share one place: the key face shows while keys are there.
    const StoreButtonParts byKey = StoreButton(
        world, kind + "ByKey", inside, {{0.5f, 0.0f}, {0.0f, 140.0f}, {390.0f, 100.0f}}, ui_palette::kButton,
        secret ? "GachaSecretKey" : "GachaLabKey", "1/1",
        Call(gacha, secret ? &StoreGachaController::SecretByKey : &StoreGachaController::LabByKey));
    card.byKey = byKey.object;
    card.keyValue = byKey.text;
    // The lab's key button gets a canvas of its own so that it can be sorted apart from the rest
    // of the card; the order value belongs to the controller, which also receives the canvas.
    if (!secret) {
        card.keyCanvas = &byKey.object->AddComponent<engine::Canvas>();
        card.keyCanvas->SetSortingOrder(StoreGachaController::kKeyButtonSortingOrder);
    }
    // Same place and size as the key button above. The ad button below sits 116 units lower and is
    // 100 high, which leaves 16 between them.
    const StoreButtonParts byGem = StoreButton(
        world, kind + "ByGem", inside, {{0.5f, 0.0f}, {0.0f, 140.0f}, {390.0f, 100.0f}}, ui_palette::kButton,
        "Gems", "x0",
        Call(gacha, secret ? &StoreGachaController::SecretByGems : &StoreGachaController::LabByGem));
    card.byGem = byGem.object;
    card.price = byGem.text;
    const StoreButtonParts byAd =
        StoreButton(world, kind + "ByAd", inside, {{0.5f, 0.0f}, {0.0f, 24.0f}, {390.0f, 100.0f}},
                    ui_palette::kAdButton, "StoreAdIcon", "Free",
                    Call(gacha, secret ? &StoreGachaController::SecretByAd : &StoreGachaController::LabByAd));
    card.byAd = byAd.object;
    // The badges come last because they need the finished buttons as parents.
    card.keyBadge = &StoreBadgeDot(world, kind + "KeyBadge", byKey.object->GetTransform());
    card.adBadge = &StoreBadgeDot(world, kind + "AdBadge", byAd.object->GetTransform());
    return card;
}

// Builds both cards first, then copies their parts into the controller's SceneObjects. With
// centres at -240 and 240 and a width of 450, the cards leave 30 units between them.
void BuildGachaSection(engine::World& world, const GameAssets& assets, engine::GameObject& section,
                       StoreGachaController& gacha) {
    const BoxCard lab = BuildBoxCard(world, gacha, section.GetTransform(), -240.0f, false);
    const BoxCard secret = BuildBoxCard(world, gacha, section.GetTransform(), 240.0f, true);
    StoreGachaController::SceneObjects objects;
    objects.labPrice = *lab.price;
    objects.secretPrice = *secret.price;
    objects.labKeyValue = *lab.keyValue;
    objects.secretKeyValue = *secret.keyValue;
    objects.labByAd = *lab.byAd;
    objects.labByGem = *lab.byGem;
    objects.labByKey = *lab.byKey;
    objects.secretByAd = *secret.byAd;
    objects.secretByGem = *secret.byGem;
    objects.secretByKey = *secret.byKey;
    objects.secretKeyBadge = *secret.keyBadge;
    objects.secretAdBadge = *secret.adBadge;
    objects.labBadge = *lab.adBadge;
    // Only the lab card carries this canvas; the same line for the secret card would dereference
    // null.
    objects.labKeyButtonCanvas = *lab.keyCanvas;
    // `objects` is moved from here, so any further part has to be assigned above this line.
    gacha.SetSceneObjects(std::move(objects));
    gacha.SetUpdateBadgesChannel(assets.updateBadgesChannel);
}

// Lays out the two combos side by side in one loop, the small one on the left and the large one on
// the right. The description starts empty and is handed to the controller together with the two
// price labels.
void BuildComboSection(engine::World& world, engine::GameObject& section, StoreGachaComboController& combo) {
    engine::Transform& inside = section.GetTransform();
    engine::Text& description =
        widgets::Label(world, "ComboDescription", inside, {{0.5f, 1.0f}, {0.0f, -92.0f}, {900.0f, 96.0f}}, "",
                       kStoreTextSize);
    description.SetColor(ui_palette::kDescriptionText);
    StoreGachaComboController::SceneObjects objects;
    objects.descriptionText = description;
    // The flag drives the whole column: false gives "X5Combo" at x = -240 with X5ComboGems, true
    // gives "X10Combo" at x = 240 with X10ComboGems. The number in the caption is read from the
    // controller's constants, not from these names.
    for (const bool large : {false, true}) {
        const std::string name = large ? "X10Combo" : "X5Combo";
        const float x = large ? 240.0f : -240.0f;
        widgets::Label(world, name + "Boxes", inside, {{0.5f, 0.0f}, {x, 150.0f}, {420.0f, 56.0f}},
                       std::to_string(large ? StoreGachaComboController::kLargeCombo
                                            : StoreGachaComboController::kSmallCombo) +
                           " Secret Boxes",
                       40.0f);
        const StoreButtonParts button =
            StoreButton(world, name, inside, {{0.5f, 0.0f}, {x, 30.0f}, {390.0f, 100.0f}},
                        ui_palette::kButton, "Gems", "x0",
                        Call(combo, large ? &StoreGachaComboController::X10ComboGems
                                          : &StoreGachaComboController::X5ComboGems));
        (large ? objects.x10PriceText : objects.x5PriceText) = *button.text;
    }
    combo.SetSceneObjects(std::move(objects));
}

// Builds the three packs in a loop, keeping their labels in arrays, and then spreads the arrays
// over the controller's separately named fields. The first pack differs: it has a gems button and
// an ad button in one place.
void BuildCoinsSection(engine::World& world, const GameAssets& assets, engine::GameObject& section,
                       StoreCoinsController& coins) {
    StoreCoinsController::SceneObjects objects;
    // Filled in by the loop, one entry per pack, and dereferenced after it; each pass has to set
    // its entry in both arrays.
    engine::Text* values[3] = {};
    engine::Text* prices[3] = {};
    // Indexed by pack, so the order here decides which purchase a card makes. The first handler is
    // used twice, by the gems button and the ad button of the first pack.
    const std::function<void()> buys[3] = {Call(coins, &StoreCoinsController::ByCoin1),
                                           Call(coins, &StoreCoinsController::ByCoin2),
                                           Call(coins, &StoreCoinsController::ByCoin3)};
    for (int pack = 0; pack < 3; ++pack) {
        const std::string name = "CoinPack" + std::to_string(pack + 1);
        // The packs are centred at (pack - 1) * 316, that is -316, 0 and 316. At a width of 296
        // this leaves 20 units between cards.
        engine::Image& back = widgets::Picture(
            world, name, section.GetTransform(),
            {{0.5f, 0.0f}, {(static_cast<float>(pack) - 1.0f) * 316.0f, 24.0f}, {296.0f, 340.0f}}, kCardBack);
        engine::Transform& inside = back.GetGameObject().GetTransform();
        widgets::Picture(world, name + "Icon", inside, {{0.5f, 1.0f}, {0.0f, -20.0f}, {110.0f, 110.0f}},
                         ui_palette::kWhite, "Coins")
            .SetRaycastTarget(false);
        values[pack] = &widgets::Label(world, name + "Value", inside,
                                       {{0.5f, 1.0f}, {0.0f, -136.0f}, {260.0f, 56.0f}}, "0", 46.0f);
        values[pack]->SetColor(ui_palette::kGold);
        const StoreButtonParts price =
            StoreButton(world, name + "ByGems", inside, {{0.5f, 0.0f}, {0.0f, 20.0f}, {260.0f, 100.0f}},
                        ui_palette::kButton, "Gems", "0", buys[pack]);
        prices[pack] = price.text;
        // The ad button covers the same rectangle as the gems button and calls the same ByCoin1.
        // Both objects go to the controller, so that one can be hidden while the other is offered.
        if (pack == 0) {
            objects.buySmallCoinsButton = *price.object;
            const StoreButtonParts ad =
                StoreButton(world, name + "ByAd", inside, {{0.5f, 0.0f}, {0.0f, 20.0f}, {260.0f, 100.0f}},
                            ui_palette::kAdButton, "StoreAdIcon", "5/5", buys[pack]);
            objects.watchAdSmallCoinsButton = *ad.object;
            objects.watchAdSmallCoinsButtonText = *ad.text;
            // On the card's corner, clear of the attempts on the button.
            objects.badge = StoreBadgeDot(world, "CoinsAdBadge", inside);
        }
    }
    objects.coin1Value = *values[0];
    objects.coin2Value = *values[1];
    objects.coin3Value = *values[2];
    objects.coin1Price = *prices[0];
    objects.coin2Price = *prices[1];
    objects.coin3Price = *prices[2];
    coins.SetSceneObjects(std::move(objects));
    coins.SetUpdateBadgesChannel(assets.updateBadgesChannel);
}

// Builds four offers from a table. Each card has a buy button and a "Sold" group in the same
// place, handed over as `available` and `unavailable`. The loop treats some positions specially: 0
// is paid with an ad, 1 has an exchangeable icon, 2 has a countdown.
void BuildDailyShopSection(engine::World& world, const GameAssets& assets, engine::GameObject& section,
                           DailyShop& daily) {
    DailyShop::SceneObjects objects;
    engine::Transform& top = section.GetTransform();
    objects.refreshText = widgets::Label(world, "DailyShopRefresh", top,
                                         {{0.5f, 1.0f}, {0.0f, -90.0f}, {700.0f, 50.0f}}, "", 36.0f);
    objects.refreshText->SetColor(ui_palette::kDescriptionText);
    struct OfferLook {
        const char* icon;
        const char* what;
        const char* currency;
        void (DailyShop::*buy)();
    };
    // One row per offer, in the order of `objects.offers`. If kOffers grows, a row has to be
    // added: a missing one would be filled with null pointers, which cannot be turned into the
    // strings the widgets need. Moving a row also means moving the checks on `offer` in the loop.
    const OfferLook looks[DailyShop::kOffers] = {
        {"Gems", "x30", "StoreAdIcon", &DailyShop::FirstPurchase},
        {"ShardWeaponPistol", "x10", "Gems", &DailyShop::SecondPurchase},
        {"XpBoost", "1h", "Gems", &DailyShop::ThirdPurchase},
        {"Shards", "x10", "Coins", &DailyShop::FourthPurchase},
    };
    for (int offer = 0; offer < DailyShop::kOffers; ++offer) {
        const OfferLook& look = looks[offer];
        const std::string name = "DailyOffer" + std::to_string(offer + 1);
        // Four cards have no middle one, so the centres are offset by one and a half steps: (offer
        // - 1.5) * 234 gives -351, -117, 117 and 351. At a width of 222 the gap is 12.
        engine::Image& back = widgets::Picture(
            world, name, top,
            {{0.5f, 0.0f}, {(static_cast<float>(offer) - 1.5f) * 234.0f, 24.0f}, {222.0f, 420.0f}},
            kCardBack);
        engine::Transform& inside = back.GetGameObject().GetTransform();
        engine::Image& icon =
            widgets::Picture(world, name + "Icon", inside, {{0.5f, 1.0f}, {0.0f, -24.0f}, {120.0f, 120.0f}},
                             ui_palette::kWhite, look.icon);
        icon.SetRaycastTarget(false);
        // The controller gets this picture along with the list of weapon shard sprites set after
        // the loop; the table's icon is just what it shows at first.
        if (offer == 1) {
            objects.weaponShardImage = icon;
        }
        widgets::Label(world, name + "What", inside, {{0.5f, 1.0f}, {0.0f, -156.0f}, {200.0f, 56.0f}},
                       look.what, 44.0f)
            .SetColor(ui_palette::kGold);
        DailyShop::Offer& parts = objects.offers[static_cast<std::size_t>(offer)];
        const StoreButtonParts buy =
            StoreButton(world, name + "Buy", inside, {{0.5f, 0.0f}, {0.0f, 20.0f}, {200.0f, 96.0f}},
                        offer == 0 ? ui_palette::kAdButton : ui_palette::kButton, look.currency,
                        offer == 0 ? "Free" : "0", Call(daily, look.buy));
        parts.available = *buy.object;
        // The first offer is watched for, not paid for, so its button keeps the text "Free" and
        // its `price` is left unset. Code that walks the offers has to allow for that.
        if (offer > 0) {
            parts.price = *buy.text;
        }
        // An empty group with the buy button's place and size, so that swapping the two leaves the
        // card's layout unchanged.
        engine::GameObject& sold =
            widgets::Group(world, name + "Sold", inside, {{0.5f, 0.0f}, {0.0f, 20.0f}, {200.0f, 96.0f}});
        parts.unavailable = sold;
        if (offer == 2) {
            // The boost's face while bought: its countdown while it lasts, then the sold mark.
            engine::Text& soldText =
                widgets::Label(world, name + "SoldText", sold.GetTransform(), {}, "Sold", 40.0f);
            engine::EnsureRectTransform(soldText.GetGameObject()).StretchToParent();
            soldText.SetColor(kSoldText);
            objects.button3TextSold = soldText.GetGameObject();
            // The countdown sits in an object of its own beside the sold text, so each can be
            // switched without touching the other. Both lie under the sold group and are seen only
            // while that group is active.
            engine::GameObject& countdown = widgets::Cover(world, name + "Countdown", sold.GetTransform());
            objects.button3Countdown = countdown;
            engine::Text& countdownText =
                widgets::Label(world, name + "CountdownText", countdown.GetTransform(), {}, "", 38.0f);
            engine::EnsureRectTransform(countdownText.GetGameObject()).StretchToParent();
            countdownText.SetColor(ui_palette::kGold);
            objects.button3CountdownText = countdownText;
        } else {
            engine::Text& soldText =
                widgets::Label(world, name + "SoldText", sold.GetTransform(), {}, "Sold", 40.0f);
            engine::EnsureRectTransform(soldText.GetGameObject()).StretchToParent();
            soldText.SetColor(kSoldText);
        }
        // Each offer starts as buyable: the sold group is hidden once its children are in place,
        // and the buy button stays active.
        sold.SetActive(false);
        if (offer == 0) {
            objects.badge = StoreBadgeDot(world, "DailyShopBadge", inside);
        }
    }
    // The first name matches the icon the second offer was built with.
    objects.weaponShardSprites = {"ShardWeaponPistol", "ShardWeaponShotgun",   "ShardWeaponRifle",
                                  "ShardWeaponSniper", "ShardWeaponLightWhip", "ShardWeaponLopata"};
    daily.SetSceneObjects(std::move(objects));
    daily.SetUpdateBadgesChannel(assets.updateBadgesChannel);
}

// The opening screen: a shade over the whole menu, the chest, the icons, and the actions.
GachaOpeningController& BuildOpeningScreen(engine::World& world, const GameAssets& assets,
                                           engine::Transform& screen) {
    engine::GameObject& root = widgets::Cover(world, "GachaOpening", screen);
    engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(kOpeningSortingOrder);
    // A layer of its own, so that it shows over the tutorial's shadow too when the tutorial's lab box
    // opens it.
    canvas.SetOverrideSorting(true);
    // The header stays in view, so its counters are seen counting the shards collected.
    engine::GameObject& shown = widgets::Cover(world, "GachaOpeningScreen", root.GetTransform());
    // Cover fills the parent; pulling the top edge down by 230 units uncovers the header. Just
    // this child is shortened, the root keeps the full size.
    engine::EnsureRectTransform(shown).SetOffsetMax({0.0f, -kHeaderClearance});
    shown.AddComponent<engine::Image>().SetColor(ui_palette::kShade.WithAlpha(0.85f));
    engine::Transform& inside = shown.GetTransform();
    widgets::Label(world, "GachaOpeningTitle", inside, {{0.5f, 1.0f}, {0.0f, -80.0f}, {800.0f, 90.0f}},
                   "Box Opened", 64.0f);
    // The two chests share one position and size and are handed to the controller separately, to
    // be shown one at a time.
    engine::GameObject& labChest =
        widgets::Picture(world, "GachaLabChest", inside, {{0.5f, 1.0f}, {0.0f, -200.0f}, {260.0f, 220.0f}},
                         ui_palette::kWhite, "LabChest")
            .GetGameObject();
    engine::GameObject& secretChest =
        widgets::Picture(world, "GachaSecretChest", inside, {{0.5f, 1.0f}, {0.0f, -200.0f}, {260.0f, 220.0f}},
                         ui_palette::kWhite, "SecretChest")
            .GetGameObject();
    engine::GameObject& center =
        widgets::Group(world, "GachaRewardsCenter", inside, {{0.5f, 0.5f}, {0.0f, -40.0f}, {150.0f, 210.0f}});

    // Added before the action buttons because their handlers need a reference to it. It sits on
    // the root, which stays active, and not on the part that is hidden when the build ends.
    GachaOpeningController& opening = root.AddComponent<GachaOpeningController>();
    // Grouping the buttons lets the controller switch them all with one object. Inside it Collect
    // takes 0 to 130 and Reroll starts at 160, so 160 + 110 = 270 fits in the group's height of
    // 300.
    engine::GameObject& actions =
        widgets::Group(world, "GachaActions", inside, {{0.5f, 0.0f}, {0.0f, 300.0f}, {900.0f, 300.0f}});
    widgets::PushButton(world, "GachaCollectButton", actions.GetTransform(),
                        {{0.5f, 0.0f}, {0.0f, 0.0f}, {420.0f, 130.0f}}, ui_palette::kAdButton, "Collect",
                        Call(opening, &GachaOpeningController::CollectRewards));
    engine::GameObject& reroll =
        *StoreButton(world, "GachaRerollButton", actions.GetTransform(),
                     {{0.5f, 0.0f}, {0.0f, 160.0f}, {420.0f, 110.0f}}, ui_palette::kButton, "StoreAdIcon",
                     "Reroll", Call(opening, &GachaOpeningController::Reroll))
             .object;
    engine::Text& rerollsLeft = widgets::Label(world, "GachaRerollsLeft", actions.GetTransform(),
                                               {{0.5f, 0.0f}, {330.0f, 180.0f}, {220.0f, 70.0f}}, "", 34.0f);
    rerollsLeft.SetColor(ui_palette::kDescriptionText);

    GachaOpeningController::SceneObjects objects;
    objects.screen = shown;
    objects.actionButtons = actions;
    objects.rerollButton = reroll;
    objects.secretChest = secretChest;
    objects.labChest = labChest;
    objects.rerollsLeftText = rerollsLeft;
    objects.center = center;
    // The controller receives a template, not finished icons, since the number of rewards is
    // unknown while the screen is built.
    objects.rewardTemplate = RewardIconTemplate(RewardIconSets::Load(world.Assets()));
    opening.SetSceneObjects(std::move(objects));
    opening.SetUpdateBadgesChannel(assets.updateBadgesChannel);
    opening.SetTutorialEvent(assets.tutorialTriggerEvent);
    // Hidden only after everything is handed over; the controller holds this object as `screen`
    // and can bring it back.
    shown.SetActive(false);
    return opening;
}

} // namespace

// The order of the steps matters: the scroll view and sections come first, then the opening
// screen, then each controller with its widgets, and the links between controllers as soon as both
// ends exist.
void BuildStorePage(engine::World& world, const GameAssets& assets, engine::GameObject& page,
                    StoreMenuController& store, engine::Transform& screen) {
    // The "Panel" child is optional here: without it the scroll view hangs from the page itself.
    engine::Transform* const panel = page.GetTransform().Find("Panel");
    engine::Transform& parent = panel != nullptr ? *panel : page.GetTransform();

    engine::GameObject& view = widgets::Cover(world, "StoreScroll", parent);
    engine::RectTransform& viewRect = engine::EnsureRectTransform(view);
    // Insets the view by 20 units at the sides and the bottom, and by 220 at the top.
    viewRect.SetOffsetMin({20.0f, 20.0f});
    viewRect.SetOffsetMax({-20.0f, -220.0f});
    // The view catches the drags between the sections.
    view.AddComponent<engine::Image>().SetColor(ui_palette::kPanel);
    // The content is taller than the view, so without the mask the sections would be drawn outside
    // it.
    view.AddComponent<engine::RectMask2D>();
    engine::ScrollRect& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);

    // No layout component measures the sections, so these heights are the single source for both
    // their tops and the content's height. With a gap of 24 the tops come out as 0, 664, 1108 and
    // 1612.
    constexpr float kGachaHeight = 640.0f;
    constexpr float kComboHeight = 420.0f;
    constexpr float kCoinsHeight = 480.0f;
    constexpr float kDailyHeight = 580.0f;
    const float comboTop = kGachaHeight + kSectionGap;
    const float coinsTop = comboTop + kComboHeight + kSectionGap;
    const float dailyTop = coinsTop + kCoinsHeight + kSectionGap;
    engine::GameObject& content = engine::CreateUiObject(world, "StoreContent", &view.GetTransform());
    engine::RectTransform& contentRect = engine::EnsureRectTransform(content);
    // Anchored along the view's top edge and hung from its own top, so the content follows the
    // view's width and its height extends downwards.
    contentRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    contentRect.SetPivot({0.5f, 1.0f});
    // A width delta of 0 means the view's width; the height ends with the last section, 1612 + 580
    // = 2192. A section added below has to be counted here, or the scrolling would stop short of
    // it.
    contentRect.SetSizeDelta({0.0f, dailyTop + kDailyHeight});
    contentRect.SetAnchoredPosition({});
    scroll.SetContent(&contentRect);

    // The daily shop comes last, so hiding it for the tutorial leaves no gap above the boxes.
    engine::GameObject& gachaSection =
        StoreSection(world, "GachaSection", content.GetTransform(), 0.0f, kGachaHeight, "Shard Boxes");
    engine::GameObject& comboSection =
        StoreSection(world, "ComboSection", content.GetTransform(), comboTop, kComboHeight, "Combo Draws");
    engine::GameObject& coinsSection =
        StoreSection(world, "CoinsSection", content.GetTransform(), coinsTop, kCoinsHeight, "Coins");
    engine::GameObject& dailySection =
        StoreSection(world, "DailyShopSection", content.GetTransform(), dailyTop, kDailyHeight, "Daily Shop");

    // Built ahead of the gacha controller, which is given a reference to it below. It goes under
    // `screen`, outside the scroll view, so the view's mask does not clip it.
    GachaOpeningController& opening = BuildOpeningScreen(world, assets, screen);
    StoreGachaController& gacha = gachaSection.AddComponent<StoreGachaController>();
    BuildGachaSection(world, assets, gachaSection, gacha);
    gacha.SetStoreMenu(store);
    gacha.SetOpeningController(opening);
    StoreGachaComboController& combo = comboSection.AddComponent<StoreGachaComboController>();
    BuildComboSection(world, comboSection, combo);
    combo.SetStoreMenu(store);
    combo.SetGachaController(gacha);
    // The combo controller did not exist when the opening screen was built, so this link is made
    // afterwards.
    opening.SetComboController(combo);
    StoreCoinsController& coins = coinsSection.AddComponent<StoreCoinsController>();
    BuildCoinsSection(world, assets, coinsSection, coins);
    DailyShop& daily = dailySection.AddComponent<DailyShop>();
    BuildDailyShopSection(world, assets, dailySection, daily);

    store.SetScrollRect(scroll);
    // By section index: shards (the boxes), gems (the daily shop's free gems), coins and Vexium.
    store.SetStoreContainers({gachaSection, dailySection, coinsSection});
    // The same object is also among the containers above, so code that goes to a section by index
    // may meet it hidden.
    store.SetTutorialHiddenSections({dailySection});
    // All four controllers are complete and linked by now, so the store menu gets no half-built
    // panel.
    store.SetPanels({coins, gacha, combo, daily});
    store.SetUpdateBadgesChannel(assets.updateBadgesChannel);

    // The ad answers go to static functions and the lambdas capture nothing, so they hold no
    // reference to this page's objects. An answer with `rewarded` false is dropped here and gives
    // nothing.
    Advertisement::SetPlacementAnswer(RewardedAdPlacements::KRvLabBox, [](bool rewarded) {
        if (rewarded) {
            StoreGachaController::AdWatchedByLabCallback();
        }
    });
    Advertisement::SetPlacementAnswer(RewardedAdPlacements::KRvSecretBox, [](bool rewarded) {
        if (rewarded) {
            StoreGachaController::AdWatchedBySecretCallback();
        }
    });
    // The reroll's answer is also handled by the gacha controller's class, although the Reroll
    // button itself calls the opening controller.
    Advertisement::SetPlacementAnswer(RewardedAdPlacements::KRvRerollGachaBox, [](bool rewarded) {
        if (rewarded) {
            StoreGachaController::AdWatchedByRerollCallback();
        }
    });
    Advertisement::SetPlacementAnswer(RewardedAdPlacements::KRvShopCoins, [](bool rewarded) {
        if (rewarded) {
            StoreCoinsController::WatchVideoAdForSmallCoinsCallback();
        }
    });
    Advertisement::SetPlacementAnswer(RewardedAdPlacements::KRvDailyShop, [](bool rewarded) {
        if (rewarded) {
            DailyShop::FirstPurchaseCallback();
        }
    });
}

} // namespace vexium
