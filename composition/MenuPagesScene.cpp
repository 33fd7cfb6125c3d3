/*
 * Builds the frame of the main menu: a header with the currency counters, the pages, and a bottom
 * bar with one button for each page. BuildMenuPages assembles it all under a hidden screen object
 * and shows that at the very end, when the components have their channels and references. Values
 * reach the counters through the channels in GameAssets, while a press on the bar goes to
 * NavigationController::ChangePage. MenuPageIndex is the shared key: the same index picks a page's
 * title, icon, panel, bar button and animator. The store, weaponry and evolve pages are filled by
 * their own builders inside the page loop.
 */
#include "composition/MenuPagesScene.h"
#include "composition/StorePageScene.h"

#include "composition/EvolvePageScene.h"
#include "composition/WeaponryGridsScene.h"
#include "composition/WeaponryPageScene.h"
#include "core/ui/AnimCountDown.h"
#include "core/ui/HudWidgets.h"
#include "core/ui/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "menus/BarButtonLook.h"
#include "menus/MenuPageIndex.h"
#include "menus/NavigationController.h"
#include "menus/header/CurrencyDisplays.h"
#include "menus/header/EnergyDisplay.h"
#include "menus/header/ExperienceDisplay.h"
#include "menus/header/GemsDisplay.h"
#include "menus/header/SignalDisplays.h"
#include "menus/store/StoreMenuController.h"

#include <array>
#include <string>
#include <string_view>

namespace vexium {

namespace {

namespace widgets = hud_widgets;

constexpr engine::Vector2 kMenuReferenceResolution{1080.0f, 1920.0f};
// The header and bar heights are also the pages' top and bottom insets, so at the reference size
// 1920 - 230 - 230 = 1460 units of height are left for a page.
constexpr float kHeaderHeight = 230.0f;
constexpr float kBarHeight = 230.0f;
constexpr float kCounterFontSize = 46.0f;
constexpr float kTimerFontSize = 32.0f;
constexpr float kCountSeconds = 0.5f;
// Each "+" sits just over its counter's box, clear of the number.
constexpr engine::Vector3 kPopPosition{70.0f, 74.0f, 0.0f};
// Measured from the middle line of the box, a "+" centred at y = 74 reaches down to 74 - 56 / 2 =
// 46, which is exactly the top of a box 92 high.
constexpr engine::Vector2 kPopSize{90.0f, 56.0f};
// The header row steps by 256 units: the level starts at x = 20 and the counters at 276, 532 and
// 788. With a width of 236 that leaves gaps of 20, and the last box ends at 1024 of 1080. A wider
// box needs new x values in BuildHeader.
constexpr engine::Vector2 kCounterSize{236.0f, 92.0f};
// The middle line of the row, measured down from the header's top edge. The boxes cover 64 to 156
// of its 230 units, which leaves the strip below for the energy timer.
constexpr float kCounterRowY = -110.0f;
constexpr engine::Color kHeaderBand{0.07f, 0.08f, 0.11f, 1.0f};
constexpr engine::Color kCounterBack{0.16f, 0.18f, 0.24f, 1.0f};
constexpr engine::Color kBarButton{0.2f, 0.22f, 0.28f, 1.0f};
constexpr engine::Color kBarButtonPressed{0.22f, 0.45f, 0.85f, 1.0f};
constexpr engine::Color kBadge{0.9f, 0.15f, 0.15f, 1.0f};
constexpr engine::Color kLevelBar{0.35f, 0.8f, 0.4f, 1.0f};

// An entry's position is its page index, so the order has to follow MenuPageIndex here and in the
// icon list below. The titles also become object names, such as "StorePage" and "StoreButton", so
// changing one renames those objects too.
constexpr std::array<std::string_view, MenuPageIndex::Count> kPageTitles = {"Store", "Weaponry", "Home",
                                                                            "Evolve", "Trials"};
constexpr std::array<std::string_view, MenuPageIndex::Count> kPageIcons = {
    "MenuStoreIcon", "MenuWeaponryIcon", "MenuHomeIcon", "MenuEvolveIcon", "MenuTrialsIcon"};
constexpr std::string_view kLockSprite = "MenuLock";

// The "+" that pops over a counter on a rise and goes back to its counter's pool a second later.
engine::Prefab PopTemplate() {
    // The lambda dresses the root object it is given. MakeDisplay calls this function for each
    // counter, so every display gets a template of its own.
    return engine::Prefab("HeaderPop", [](engine::GameObject& root) {
        engine::RectTransform& rect = engine::EnsureRectTransform(root);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta(kPopSize);
        engine::Text& plus = root.AddComponent<engine::Text>();
        plus.SetText("+");
        plus.SetFontSize(56.0f);
        plus.SetColor(ui_palette::kGold);
        plus.SetAlignment(engine::TextAlignment::MiddleCenter);
        // The "+" appears close to the counters, so it must not catch presses; the gems box is a
        // button.
        plus.SetRaycastTarget(false);
        root.AddComponent<AnimCountDown>();
    });
}

// A counter's box: its backdrop, its icon on the left and its number on the right.
struct CounterBox {
    // Plain pointers to objects that belong to the world. They own nothing and serve only while
    // the header is being built.
    engine::GameObject* box = nullptr;
    engine::GameObject* icon = nullptr;
    engine::Text* text = nullptr;
};

// Builds the box with its icon and number but no behaviour; the caller adds a display to `box` and
// gives it `text`. The number reads "0" until a display writes to it.
CounterBox Counter(engine::World& world, const std::string& name, engine::Transform& parent, float x,
                   const std::string& icon) {
    CounterBox made;
    engine::Image& back =
        widgets::Picture(world, name, parent, {{0.0f, 1.0f}, {x, kCounterRowY}, kCounterSize}, kCounterBack);
    engine::RectTransform& rect = engine::EnsureRectTransform(back.GetGameObject());
    // With the pivot at the middle of the left side, `x` is the box's left edge and kCounterRowY
    // its middle line.
    rect.SetPivot({0.0f, 0.5f});
    made.box = &back.GetGameObject();
    made.icon = &widgets::Picture(world, name + "Icon", back.GetGameObject().GetTransform(),
                                  {{0.0f, 0.5f}, {10.0f, 0.0f}, {70.0f, 70.0f}}, ui_palette::kWhite, icon)
                     .GetGameObject();
    engine::EnsureRectTransform(*made.icon).SetPivot({0.0f, 0.5f});
    made.text = &widgets::Label(world, name + "Text", back.GetGameObject().GetTransform(),
                                {{1.0f, 0.5f}, {-10.0f, 0.0f}, {140.0f, 80.0f}}, "0", kCounterFontSize,
                                engine::TextAlignment::MiddleRight);
    // Pivot and alignment are both on the right, so a longer number grows towards the icon. Inside
    // the 236 wide box the icon takes 10 to 80 and the number 86 to 226, which leaves 6 units
    // between them.
    engine::EnsureRectTransform(made.text->GetGameObject()).SetPivot({1.0f, 0.5f});
    return made;
}

// Adds a display to `on` and gives it the settings that all the counters share. `text` may be
// null, as it is for the signal counters, which only pop. The display is returned so that the
// caller can add what is special to it, such as the level bar or the energy timer.
template <class Display>
Display& MakeDisplay(engine::GameObject& on, std::shared_ptr<IntEventChannelSO> channel, engine::Text* text) {
    Display& display = on.AddComponent<Display>();
    // The pointer was taken by value, so moving it leaves the one in GameAssets untouched.
    display.SetChannel(std::move(channel));
    display.SetText(text);
    display.SetAnim(PopTemplate(), kPopPosition);
    display.SetDuration(kCountSeconds);
    return display;
}

struct Header {
    // Carried out of BuildHeader because the navigation, which is created later, needs this
    // display.
    GemsDisplay* gems = nullptr;
};

Header BuildHeader(engine::World& world, const GameAssets& assets, engine::Transform& screen) {
    engine::Image& band =
        widgets::Picture(world, "Header", screen, {{0.5f, 1.0f}, {}, {1080.0f, kHeaderHeight}}, kHeaderBand);
    // Anchoring to both top corners replaces the fixed width given above. The zero in the size
    // delta then means "as wide as the parent", so the band also spans screens wider than the
    // reference.
    engine::EnsureRectTransform(band.GetGameObject()).SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    engine::EnsureRectTransform(band.GetGameObject()).SetSizeDelta({0.0f, kHeaderHeight});
    engine::Transform& header = band.GetGameObject().GetTransform();

    // The account level: its number in a badge and the bar to the next level under it.
    engine::GameObject& level = widgets::Group(world, "ExperienceDisplay", header,
                                               {{0.0f, 1.0f}, {20.0f, kCounterRowY}, {236.0f, 92.0f}});
    engine::EnsureRectTransform(level).SetPivot({0.0f, 0.5f});
    widgets::Picture(world, "LevelBadge", level.GetTransform(), {{0.0f, 0.5f}, {0.0f, 0.0f}, {92.0f, 92.0f}},
                     ui_palette::kWhite, "LevelBadge");
    engine::Text& levelText =
        widgets::Label(world, "LevelText", level.GetTransform(), {{0.0f, 0.5f}, {6.0f, 0.0f}, {80.0f, 70.0f}},
                       "1", kCounterFontSize);
    levelText.SetColor({0.1f, 0.1f, 0.12f, 1.0f});
    widgets::Picture(world, "LevelBarBack", level.GetTransform(),
                     {{1.0f, 0.5f}, {0.0f, 0.0f}, {128.0f, 28.0f}}, ui_palette::kQuietButton);
    engine::Image& bar = widgets::Picture(world, "LevelBarFill", level.GetTransform(),
                                          {{1.0f, 0.5f}, {0.0f, 0.0f}, {128.0f, 28.0f}}, kLevelBar);
    // The fill has the same place and size as the back behind it. Filling it horizontally uncovers
    // part of the back without resizing the bar.
    bar.SetType(engine::ImageType::Filled);
    bar.SetFillMethod(engine::ImageFillMethod::Horizontal);
    ExperienceDisplay& experience =
        MakeDisplay<ExperienceDisplay>(level, assets.onExperienceRewardedChannel, &levelText);
    experience.SetProgressImage(bar);

    const CounterBox coins = Counter(world, "CoinsDisplay", header, 276.0f, "Coins");
    MakeDisplay<CoinsDisplay>(*coins.box, assets.onCoinsValueChangedChannel, coins.text);

    // Gems and Vexium share one place: the evolve page shows Vexium there.
    const CounterBox gems = Counter(world, "GemsDisplay", header, 532.0f, "Gems");
    // The whole box is the button, and its target graphic is the backdrop image that Counter put
    // on the same object. The button is also passed to the gems display along with the swap
    // objects.
    engine::Button& gemsButton = gems.box->AddComponent<engine::Button>();
    gemsButton.SetTargetGraphic(gems.box->GetComponent<engine::Image>());
    GemsDisplay& gemsDisplay =
        MakeDisplay<GemsDisplay>(*gems.box, assets.onGemsValueChangedChannel, gems.text);
    // Repeats the placement of the icon made by Counter, offset, size and pivot included, so the
    // two icons take exactly the same place. A change to one has to be made to the other.
    engine::GameObject& vexiumsIcon =
        widgets::Picture(world, "VexiumsIcon", gems.box->GetTransform(),
                         {{0.0f, 0.5f}, {10.0f, 0.0f}, {70.0f, 70.0f}}, ui_palette::kWhite, "Vexiums")
            .GetGameObject();
    engine::EnsureRectTransform(vexiumsIcon).SetPivot({0.0f, 0.5f});
    // Matches the gems number's place in the same way. The Vexium display sits on this child and
    // not on the box, so it can be hidden without disabling the gems display.
    engine::GameObject& vexiumsCounter = widgets::Group(world, "VexiumsDisplay", gems.box->GetTransform(),
                                                        {{1.0f, 0.5f}, {-10.0f, 0.0f}, {140.0f, 80.0f}});
    engine::EnsureRectTransform(vexiumsCounter).SetPivot({1.0f, 0.5f});
    engine::Text& vexiumsText = vexiumsCounter.AddComponent<engine::Text>();
    vexiumsText.SetFontSize(kCounterFontSize);
    vexiumsText.SetAlignment(engine::TextAlignment::MiddleRight);
    vexiumsText.SetRaycastTarget(false);
    MakeDisplay<VexiumsDisplay>(vexiumsCounter, assets.onVexiumsValueChangedChannel, &vexiumsText);
    gemsDisplay.SetSwapObjects(*gems.icon, gems.text->GetGameObject(), vexiumsIcon, vexiumsCounter,
                               gemsButton);
    // Sets the starting state, with gems showing. Until this call both icons and both numbers are
    // active on top of each other. It needs the objects from SetSwapObjects, so it has to come
    // after it.
    gemsDisplay.EvolveMenuVexiumHeader(false);

    // Energy, with the time to its next point under it while it is below the top.
    const CounterBox energy = Counter(world, "EnergyDisplay", header, 788.0f, "Energy");
    EnergyDisplay& energyDisplay =
        MakeDisplay<EnergyDisplay>(*energy.box, assets.onEnergyValueChangedChannel, energy.text);
    energyDisplay.SetTimerChannels(assets.onUpdateEnergyTimerChannel, assets.onUpdateEnergySilentChannel);
    // The x is the middle of the energy box: 788 + 236 / 2 = 906. The timer hangs on the header
    // and not in the box, so it is an object of its own.
    engine::Text& timer = widgets::Label(
        world, "EnergyTimer", header,
        {{0.0f, 1.0f}, {788.0f + kCounterSize.x * 0.5f, -196.0f}, {200.0f, 44.0f}}, "", kTimerFontSize);
    // The text and its object are passed separately: one to write the time into, the other to hide
    // while no time is running.
    energyDisplay.SetTimer(timer, timer.GetGameObject());

    // The counters that only pop when their value rises: shards, the two keys and the tasks. They
    // show no number of their own, so they stand on the header without a box.
    engine::GameObject& signals =
        widgets::Group(world, "SignalCounters", header, {{0.5f, 1.0f}, {0.0f, -190.0f}, {10.0f, 10.0f}});
    MakeDisplay<ShardsDisplay>(widgets::Group(world, "ShardsDisplay", signals.GetTransform(), {}),
                               assets.onShardsValueChangedChannel, nullptr);
    MakeDisplay<GachaLabKeyDisplay>(widgets::Group(world, "GachaLabKeyDisplay", signals.GetTransform(), {}),
                                    assets.onLabKeyValueChangedChannel, nullptr);
    MakeDisplay<GachaSecretKeyDisplay>(
        widgets::Group(world, "GachaSecretKeyDisplay", signals.GetTransform(), {}),
        assets.onSecretKeyValueChangedChannel, nullptr);
    MakeDisplay<DailyWeeklyDisplay>(widgets::Group(world, "DailyWeeklyDisplay", signals.GetTransform(), {}),
                                    assets.onDailyWeeklyValueChangedChannel, nullptr);
    return {&gemsDisplay};
}

// One page: an empty panel with its title; the pages' contents come with their own screens.
engine::GameObject& Page(engine::World& world, engine::Transform& pages, int index) {
    engine::GameObject& page =
        widgets::Cover(world, std::string(kPageTitles[static_cast<std::size_t>(index)]) + "Page", pages);
    engine::Image& panel = widgets::Picture(world, "Panel", page.GetTransform(), {}, ui_palette::kPanel);
    engine::RectTransform& panelRect = engine::EnsureRectTransform(panel.GetGameObject());
    panelRect.StretchToParent();
    // The offsets count from the stretched corners, so the stretch comes first and the upper right
    // offset is negative to point inwards. At the reference size a page of 1080 by 1460 gets a
    // panel of 1020 by 1400.
    panelRect.SetOffsetMin({30.0f, 30.0f});
    panelRect.SetOffsetMax({-30.0f, -30.0f});
    widgets::Label(world, "Title", panel.GetGameObject().GetTransform(),
                   {{0.5f, 1.0f}, {0.0f, -90.0f}, {800.0f, 120.0f}},
                   std::string(kPageTitles[static_cast<std::size_t>(index)]), 80.0f);
    // Only the home page starts active, in line with the page the navigation opens on waking. The
    // other pages are filled while they are inactive.
    page.SetActive(index == MenuPageIndex::Home);
    return page;
}

// The parts of a bar button that BuildMenuPages hands to the navigation after all the buttons
// exist. The pointers do not own their objects.
struct BarButton {
    engine::Button* button = nullptr;
    engine::Animator* animator = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::Image* icon = nullptr;
    engine::GameObject* badge = nullptr;
    engine::GameObject* unlockText = nullptr;
};

// Builds the button with its own canvas, animator, icon, label and badge. It does not register
// itself: the caller passes the parts it needs on to the navigation.
BarButton MakeBarButton(engine::World& world, engine::Transform& bar, int index,
                        NavigationController& navigation) {
    // The reference width is shared evenly, so five pages get 1080 / 5 = 216 units each. The
    // button at index 2 is centred at 216 * 2.5 = 540, the middle of the bar, and its face is 204
    // wide, which leaves 12 between neighbours.
    constexpr float kWidth = 1080.0f / MenuPageIndex::Count;
    const std::string title(kPageTitles[static_cast<std::size_t>(index)]);
    BarButton made;
    engine::Image& face = widgets::Picture(world, title + "Button", bar,
                                           {{0.0f, 0.5f},
                                            {kWidth * (static_cast<float>(index) + 0.5f), 0.0f},
                                            {kWidth - 12.0f, kBarHeight - 24.0f}},
                                           kBarButton);
    engine::GameObject& object = face.GetGameObject();
    // The x computed above is the centre of the button's slot, so the pivot has to be in the
    // middle.
    engine::EnsureRectTransform(object).SetPivot({0.5f, 0.5f});
    // Each button has a canvas of its own, so its layer can be changed without moving the rest of
    // the bar. All start on the navigation's shared order.
    made.canvas = &object.AddComponent<engine::Canvas>();
    made.canvas->SetSortingOrder(NavigationController::kButtonSortingOrder);
    made.button = &object.AddComponent<engine::Button>();
    made.button->SetTargetGraphic(&face);
    // Captures the index by value and the navigation as a Ref, so each button keeps its own page
    // and a press after the navigation is gone does nothing.
    made.button->onClick.AddListener(object, [target = engine::Ref<NavigationController>(navigation), index] {
        if (NavigationController* const live = target.Get()) {
            live->ChangePage(index);
        }
    });
    made.animator = &object.AddComponent<engine::Animator>();
    // The look works with the same animator that is registered through SetPage, and gets the face
    // with its normal and pressed colours.
    object.AddComponent<BarButtonLook>().SetUp(*made.animator, face, kBarButton, kBarButtonPressed);

    engine::Transform& inside = object.GetTransform();
    made.icon =
        &widgets::Picture(world, title + "Icon", inside, {{0.5f, 0.5f}, {0.0f, 42.0f}, {76.0f, 76.0f}},
                          ui_palette::kWhite, std::string(kPageIcons[static_cast<std::size_t>(index)]));
    made.icon->SetRaycastTarget(false);
    widgets::Label(world, title + "Label", inside, {{0.5f, 0.5f}, {0.0f, -26.0f}, {kWidth - 30.0f, 46.0f}},
                   title, 34.0f);
    engine::Image& badge =
        widgets::Picture(world, title + "Badge", inside, {{1.0f, 1.0f}, {-26.0f, -24.0f}, {34.0f, 34.0f}},
                         kBadge, "MenuBadge");
    badge.SetRaycastTarget(false);
    made.badge = &badge.GetGameObject();
    // Badges start hidden. Those of the store, weaponry and evolve buttons are handed to the
    // navigation later.
    made.badge->SetActive(false);
    return made;
}

// Adds the level line as a child of the button, so it moves and hides with it. Evolve and trials,
// the two pages with a lock, are the ones that get it.
engine::GameObject& UnlockText(engine::World& world, const BarButton& button, int level) {
    engine::Text& text = widgets::Label(world, "UnlockText", button.button->GetGameObject().GetTransform(),
                                        {{0.5f, 0.5f}, {0.0f, -70.0f}, {180.0f, 36.0f}},
                                        "Level " + std::to_string(level), 26.0f);
    text.SetColor(ui_palette::kGold);
    return text.GetGameObject();
}

} // namespace

// Builds everything under `mainMenuUI` and returns the rectangle of the bottom bar, not of the
// screen.
engine::RectTransform& BuildMenuPages(engine::World& world, const GameAssets& assets,
                                      engine::GameObject& mainMenuUI) {
    // A scaler that is already there keeps its own settings. The sizes in this file are meant for
    // the reference resolution set here, so such a scaler should use the same one.
    if (mainMenuUI.GetComponent<engine::CanvasScaler>() == nullptr) {
        engine::CanvasScaler& scaler = mainMenuUI.AddComponent<engine::CanvasScaler>();
        scaler.SetReferenceResolution(kMenuReferenceResolution);
        scaler.SetMatchMode(engine::ScreenMatchMode::Expand);
    }
    engine::GameObject& screen = widgets::Cover(world, "MenuScreen", mainMenuUI.GetTransform());
    // Built while hidden, so the counters and the navigation wake with everything handed over.
    screen.SetActive(false);
    engine::Image& background =
        widgets::Picture(world, "MenuBackground", screen.GetTransform(), {}, ui_palette::kShade);
    engine::EnsureRectTransform(background.GetGameObject()).StretchToParent();

    engine::GameObject& pages = widgets::Cover(world, "Pages", screen.GetTransform());
    engine::RectTransform& pagesRect = engine::EnsureRectTransform(pages);
    pagesRect.SetOffsetMin({0.0f, kBarHeight});
    pagesRect.SetOffsetMax({0.0f, -kHeaderHeight});

    const Header header = BuildHeader(world, assets, screen.GetTransform());

    engine::Image& barBand =
        widgets::Picture(world, "BottomBar", screen.GetTransform(),
                         {{0.5f, 0.0f}, {0.0f, kBarHeight * 0.5f}, {1080.0f, kBarHeight}}, kHeaderBand);
    engine::RectTransform& barRect = engine::EnsureRectTransform(barBand.GetGameObject());
    // Replaces the placement given to Picture: the bar is tied to both lower corners with its
    // pivot on the bottom edge and no offset, so it spans the parent's width and rests on the
    // lower edge.
    barRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    barRect.SetPivot({0.5f, 0.0f});
    barRect.SetSizeDelta({0.0f, kBarHeight});
    barRect.SetAnchoredPosition({});

    // The navigation lives on the bar: it wakes each time the menu is shown and opens the home page.
    NavigationController& navigation = barBand.GetGameObject().AddComponent<NavigationController>();
    std::array<BarButton, MenuPageIndex::Count> buttons;
    // Stays null until the loop reaches the store page, and is dereferenced after the loop, so the
    // store index has to remain among the pages built.
    StoreMenuController* store = nullptr;
    for (int i = 0; i < MenuPageIndex::Count; ++i) {
        engine::GameObject& page = Page(world, pages.GetTransform(), i);
        if (i == MenuPageIndex::Store) {
            // The controller is added first because the store's builder takes it by reference.
            // That builder also gets the screen's transform, which lies above the page in the
            // tree.
            store = &page.AddComponent<StoreMenuController>();
            BuildStorePage(world, assets, page, *store, screen.GetTransform());
        }
        if (i == MenuPageIndex::Evolve) {
            BuildEvolvePage(world, assets, page);
        }
        if (i == MenuPageIndex::Weaponry) {
            // The grids are built on the result of the page builder, so the inner call has to run
            // first.
            BuildWeaponryGrids(world, assets, BuildWeaponryPage(world, assets, page, &navigation));
        }
        buttons[static_cast<std::size_t>(i)] =
            MakeBarButton(world, barBand.GetGameObject().GetTransform(), i, navigation);
        // The page and the animator are registered under the same index that the button's press
        // sends to ChangePage; a mismatch would open one page and animate another button.
        navigation.SetPage(i, page, *buttons[static_cast<std::size_t>(i)].animator);
    }
    const BarButton& evolve = buttons[MenuPageIndex::Evolve];
    const BarButton& trials = buttons[MenuPageIndex::Trials];
    navigation.SetStoreMenuController(*store);
    navigation.SetGemsDisplay(*header.gems);
    navigation.SetUpdateBadgesChannel(assets.updateBadgesChannel);
    navigation.SetTutorialEvent(assets.tutorialTriggerEvent);
    // The order of the arguments is store, weaponry, evolve, here and in the canvas call below.
    // Swapping two would compile and put the red dot on the wrong button.
    navigation.SetBadges(*buttons[MenuPageIndex::Store].badge, *buttons[MenuPageIndex::Weaponry].badge,
                         *evolve.badge);
    navigation.SetButtonCanvases(*buttons[MenuPageIndex::Store].canvas,
                                 *buttons[MenuPageIndex::Weaponry].canvas, *evolve.canvas);
    navigation.SetLockSprite(std::string(kLockSprite));
    // The lock gets the icon's usual sprite name next to the icon itself, so the picture can be
    // set back after the lock sprite has replaced it. The level text is made from the navigation's
    // own constant, so the number shown follows that constant when it changes.
    navigation.SetEvolveLock({*evolve.button, *evolve.icon,
                              UnlockText(world, evolve, NavigationController::kEvolveLevel),
                              std::string(kPageIcons[MenuPageIndex::Evolve])});
    navigation.SetTrialsLock({*trials.button, *trials.icon,
                              UnlockText(world, trials, NavigationController::kTrialsLevel),
                              std::string(kPageIcons[MenuPageIndex::Trials])});
    // Has to stay last: showing the screen wakes the navigation, which opens the home page and
    // needs its pages, store controller, gems display and locks by then.
    screen.SetActive(true);
    return barRect;
}

} // namespace vexium
