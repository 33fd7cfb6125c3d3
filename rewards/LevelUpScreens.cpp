/*
 * Creates the objects behind level-ups in two parts: the services with the augments' pictures
 * under the installer root, and the HUD pieces with the pick screen. Builders create the widgets
 * first, then hand them to the components through setters, so a component depends on its setter
 * having run. The level bar and the hero's glow are therefore built switched off and switched on
 * once wired. Bar and pick screen are joined by one level-up channel, which the bar raises and the
 * screen receives. Configs fetched through Load are passed on as null when they are absent.
 */
#include "rewards/LevelUpScreens.h"

#include "core/ui/HudWidgets.h"
#include "core/ui/UiPalette.h"
#include "core/utilities/EnumExtensions.h"
#include "data/augments/AugmentsDataController.h"
#include "data/augments/AugmentsRaritySpritesSo.h"
#include "data/augments/AugmentsSpritesSO.h"
#include "data/augments/StatsByAugmentSO.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQueries.h"
#include "powers/model/AugmentsToSynergiesContainerSo.h"
#include "powers/model/FatalitiesAttachedAugmentsConfigSo.h"
#include "powers/model/FatalitiesRenderContainerSo.h"
#include "powers/model/FatalitiesSpawnService.h"
#include "powers/model/FatalityRecipeTables.h"
#include "rewards/ActivatedAugmentsControl.h"
#include "rewards/AugmentButton.h"
#include "rewards/AugmentButtons.h"
#include "rewards/AugmentCounterForCraft.h"
#include "rewards/AugmentGrid.h"
#include "rewards/AugmentIncrementsHandler.h"
#include "rewards/AugmentOrFatalityTooltip.h"
#include "rewards/AugmentPictureBuilders.h"
#include "rewards/AugmentStatsText.h"
#include "rewards/AugmentTooltipCaller.h"
#include "rewards/AugmentViewWithLevels.h"
#include "rewards/BossBarController.h"
#include "rewards/CardStatIconsSO.h"
#include "rewards/CharacterSpotControl.h"
#include "rewards/CraftFatalityPanel.h"
#include "rewards/CraftFatalityService.h"
#include "rewards/FatalityGrid.h"
#include "rewards/FatalityImageAndName.h"
#include "rewards/FatalityTooltipCaller.h"
#include "rewards/InGameShopScreen.h"
#include "rewards/InGameShopView.h"
#include "rewards/LevelUpController.h"
#include "rewards/LevelUpSO.h"
#include "rewards/PulseAnimation.h"
#include "rewards/RefreshCraftButton.h"
#include "rewards/RewardsAssetLoader.h"
#include "rewards/StatComponent.h"
#include "rewards/TooltipCaller.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace vexium {

namespace {

using hud_widgets::Place;

// At 0.7 opacity the run stays faintly visible behind the pick panel.
constexpr engine::Color kLevelUpShade = ui_palette::kShade.WithAlpha(0.7f);
// The rows below use start offsets and steps worked out for these counts, so changing a count also
// means changing its layout. Three offers stand at x -300, 0 and 300; four stat lines of 70 fill
// the 280 high block.
constexpr int kStatLines = 4;
constexpr int kOfferButtons = 3;
constexpr int kRecipeViews = 4;
constexpr int kPips = 3;

// An asset that can't be loaded becomes a null pointer instead of an error here, so each receiver
// has to cope with null; the level bar, for one, falls back to its default curve. T has to name
// its own kAssetPath.
template <class T> std::shared_ptr<const T> Load(const engine::Resources& resources) {
    std::optional<T> loaded = LoadRewardsAsset<T>(resources, T::kAssetPath);
    return loaded ? std::make_shared<const T>(std::move(*loaded)) : nullptr;
}

// Gives the service an object of its own below the installer root, so it lives and dies with that
// root. The returned reference doesn't own the component.
template <class Service>
Service& AddService(engine::World& world, engine::GameObject& installerRoot, const char* name) {
    return world.CreateGameObject(name, &installerRoot.GetTransform()).AddComponent<Service>();
}

// Returns the object it was given, so a creation call can be wrapped in place. Switching off comes
// before components are added, which delays their enabling until their parts are set.
engine::GameObject& Hidden(engine::GameObject& object) {
    object.SetActive(false);
    return object;
}

// The augments' icons and tier frames, named after them in the look table; the slot markers' pictures
// are the frames of a locked and an empty slot.
void GiveAugmentPictures(engine::World& world, const engine::Resources& resources) {
    AugmentsDataController* const augments = world.FindObjectOfType<AugmentsDataController>(true);
    // Without the controller there is nobody to hold the pictures, so nothing is loaded; the
    // services are still built afterwards.
    if (augments == nullptr) {
        return;
    }
    augments->SetStatsByAugment(Load<StatsByAugmentSO>(resources));
    auto sprites = std::make_shared<AugmentsSpritesSO>();
    // The two slot markers are listed by hand and the loop appends the correct augment types, so
    // markers and real augments get their sprite entries through the same path below.
    std::vector<AugmentType> pictured{AugmentType::Closed, AugmentType::None};
    for (const AugmentType augment : AugmentCounterForCraft::AllCorrectAugmentTypes()) {
        pictured.push_back(augment);
    }
    // The sprite name is the prefix Augment joined to the enum's name, so renaming an enum entry
    // also changes which picture is asked for.
    for (const AugmentType augment : pictured) {
        sprites->augmentsSprites.push_back(
            AugmentSprite{augment, "Augment" + EnumExtensions::NameOf(augment)});
    }
    augments->SetAugmentSpritesSO(std::move(sprites));
    std::vector<GenericDictionary<ItemTier, AugmentRarityView>::KeyValuePair> frames;
    // Walks the enum's name table, so a tier added there automatically asks for three more
    // pictures, with the prefixes AugmentSquare, AugmentRound and AugmentFrame before the tier's
    // name.
    for (const EnumNameEntry<ItemTier>& tier : EnumNames<ItemTier>::entries) {
        const std::string name(tier.name);
        frames.emplace_back(tier.value, AugmentRarityView("AugmentSquare" + name, "AugmentRound" + name,
                                                          "AugmentFrame" + name));
    }
    augments->SetAugmentsRaritySprites(std::make_shared<const AugmentsRaritySpritesSo>(
        GenericDictionary<ItemTier, AugmentRarityView>(std::move(frames))));
}

} // namespace

// Builds and links the level-up services, then appends them to the caller's list without clearing
// what is already in it. The augments' pictures are given first, and the links between the
// services are complete before any of them is listed.
void AddLevelUpServices(engine::World& world, engine::GameObject& installerRoot, const GameAssets& /*assets*/,
                        std::vector<engine::Ref<InstantService>>& services) {
    const engine::Resources& resources = world.Assets();
    GiveAugmentPictures(world, resources);

    CraftFatalityService& craft =
        AddService<CraftFatalityService>(world, installerRoot, "CraftFatalityService");
    FatalityRecipeTables tables = FatalityRecipeTables::Load(resources);
    // Moves both tables out of the loaded set, so nothing after this line may read them from it.
    craft.SetConfigs(std::move(tables.recipes), std::move(tables.augmentsToSynergies));

    engine::GameObject& counterObject =
        world.CreateGameObject("AugmentCounterForCraft", &installerRoot.GetTransform());
    // Handler and counter share one object, and both must exist before SetParts joins them.
    AugmentIncrementsHandler& handler = counterObject.AddComponent<AugmentIncrementsHandler>();
    AugmentCounterForCraft& counter = counterObject.AddComponent<AugmentCounterForCraft>();
    counter.SetParts(handler, craft);
    // Craft service and counter refer to each other, so neither can be complete when created: the
    // craft service is made first, the counter receives it, and this line closes the circle.
    craft.SetAugmentCounterForCraft(counter);

    FatalitiesSpawnService& fatalities =
        AddService<FatalitiesSpawnService>(world, installerRoot, "FatalitiesSpawnService");
    fatalities.SetFatalitiesRenderContainer(Load<FatalitiesRenderContainerSo>(resources));

    // Listed in the order craft, counter, fatalities. The increments handler is left out of the
    // list; the counter holds it as a part.
    services.emplace_back(craft);
    services.emplace_back(counter);
    services.emplace_back(fatalities);
}

namespace {

// Builds the bar around a root that stays off until the controller has its scene objects.
// LevelUpController subscribes to the experience channel when enabled, and only if it already has
// that channel, so enabling it earlier would leave it deaf to gains. A null bossBar is allowed and
// means that nothing is registered for hiding.
LevelUpController& BuildLevelBar(engine::World& world, const GameAssets& assets, engine::GameObject& hud,
                                 BossBarController* bossBar) {
    engine::Transform& root = hud.GetTransform();
    engine::GameObject& bar = Hidden(
        hud_widgets::Group(world, "LevelBar", root, {{0.5f, 1.0f}, {0.0f, -225.0f}, {1000.0f, 56.0f}}));
    // The bar's picture and its badge are the experience bar's two parts, which the boss bar hides
    // while a boss fights; the controller stays awake on the bar's root.
    engine::GameObject& parts =
        hud_widgets::Group(world, "LevelBarParts", bar.GetTransform(), {{0.5f, 0.5f}, {}, {1000.0f, 56.0f}});
    engine::Transform& barRoot = parts.GetTransform();
    hud_widgets::Picture(world, "LevelBarBack", barRoot, {{0.5f, 0.5f}, {}, {1000.0f, 56.0f}},
                         ui_palette::kBarBack, "LevelBarBack");
    // The fill is 992 by 46 inside a back of 1000 by 56, which leaves a rim of 4 at the sides and
    // 5 above and below. It starts in BarColor, the same colour the blink returns to.
    engine::Image& fill = hud_widgets::Picture(
        world, "LevelBarFill", barRoot, {{0.5f, 0.5f}, {}, {992.0f, 46.0f}}, LevelUpController::BarColor);
    // The controller only sets the fill amount, so the type, direction and origin that turn this
    // amount into a growing bar have to be set here.
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::ImageFillMethod::Horizontal);
    fill.SetFillOrigin(0);
    fill.SetFillAmount(0.0f);
    // Larger than the back by 6 on each side, so the effect shows round the bar. It starts hidden,
    // and the controller switches the object and its animator together.
    engine::GameObject& full =
        Hidden(hud_widgets::Picture(world, "LevelBarFull", barRoot, {{0.5f, 0.5f}, {}, {1012.0f, 68.0f}},
                                    ui_palette::kWhite, "LevelBarFull")
                   .GetGameObject());
    engine::Animator& animator = full.AddComponent<engine::Animator>();
    // The badge hangs on the bar's root and not on the parts group, so hiding the parts alone
    // would leave it visible; that is why the boss bar is given both objects.
    engine::Image& badge = hud_widgets::Picture(world, "LevelBadge", bar.GetTransform(),
                                                {{0.0f, 0.5f}, {-30.0f, 0.0f}, {96.0f, 96.0f}},
                                                ui_palette::kWhite, "LevelBadge");
    engine::Text& level = hud_widgets::Label(world, "LevelText", badge.GetTransform(),
                                             {{0.5f, 0.5f}, {}, {96.0f, 96.0f}}, "1", 52.0f);
    level.SetColor({0.1f, 0.1f, 0.1f, 1.0f});

    LevelUpController& controller = bar.AddComponent<LevelUpController>();
    LevelUpController::SceneObjects objects;
    objects.levelTMP = level;
    objects.fillImage = fill;
    // Null when the asset is missing; the controller then levels by its default factors.
    objects.levelUpStats = Load<LevelUpSO>(world.Assets());
    objects.levelUpEvent = assets.levelUpEvent;
    objects.animationFillObject = full;
    objects.gainXpEvent = assets.gainXpEvent;
    objects.levelUpAnimator = animator;
    // The blink recolours the fill itself, so one image serves as both fill and blink target.
    objects.blinkImage = fill;
    controller.SetSceneObjects(std::move(objects));
    if (bossBar != nullptr) {
        bossBar->SetExperienceBar(&parts, &badge.GetGameObject());
    }
    // Comes last: enabling runs OnEnable, which subscribes, resets to level 1 and draws the bar
    // from the objects set above.
    bar.SetActive(true);
    return controller;
}

// Builds one hidden, empty line. Lines are 64 high and placed every 70, so index 0 to 3 gives y 0,
// -70, -140 and -210 with a gap of 6 between neighbours.
StatComponent& BuildStatLine(engine::World& world, engine::Transform& parent, int index) {
    engine::GameObject& line = Hidden(
        hud_widgets::Group(world, "StatLine" + std::to_string(index), parent,
                           {{0.5f, 1.0f}, {0.0f, -70.0f * static_cast<float>(index)}, {760.0f, 64.0f}}));
    engine::Transform& root = line.GetTransform();
    engine::Image& icon =
        hud_widgets::Picture(world, "StatIcon", root, {{0.0f, 0.5f}, {}, {56.0f, 56.0f}}, ui_palette::kWhite);
    engine::Text& name =
        hud_widgets::Label(world, "StatName", root, {{0.0f, 0.5f}, {80.0f, 0.0f}, {420.0f, 60.0f}}, "", 42.0f,
                           engine::TextAlignment::MiddleLeft);
    engine::Text& upgrade =
        hud_widgets::Label(world, "StatUpgrade", root, {{1.0f, 0.5f}, {}, {240.0f, 60.0f}}, "", 46.0f,
                           engine::TextAlignment::MiddleRight);
    StatComponent& stat = line.AddComponent<StatComponent>();
    stat.SetParts(icon, name, upgrade);
    return stat;
}

AugmentStatsText& BuildStatsText(engine::World& world, engine::Transform& panel) {
    engine::GameObject& block = hud_widgets::Group(world, "AugmentStatsText", panel,
                                                   {{0.5f, 0.5f}, {0.0f, 170.0f}, {800.0f, 420.0f}});
    engine::Transform& root = block.GetTransform();
    engine::Text& name =
        hud_widgets::Label(world, "AugmentName", root, {{0.5f, 1.0f}, {}, {800.0f, 70.0f}}, "", 58.0f);
    engine::Text& description = hud_widgets::Label(
        world, "AugmentDescription", root, {{0.5f, 1.0f}, {0.0f, -72.0f}, {800.0f, 80.0f}}, "", 36.0f);
    engine::GameObject& lines =
        hud_widgets::Group(world, "StatLines", root, {{0.5f, 1.0f}, {0.0f, -165.0f}, {760.0f, 280.0f}});
    // Collected from top to bottom, so an index in this list is also the line's place on the
    // screen.
    std::vector<engine::Ref<StatComponent>> stats;
    for (int i = 0; i < kStatLines; ++i) {
        stats.emplace_back(BuildStatLine(world, lines.GetTransform(), i));
    }
    AugmentStatsText& texts = block.AddComponent<AugmentStatsText>();
    texts.SetTexts(name, description);
    texts.SetStatComponents(std::move(stats));
    texts.SetCardStatIcons(Load<CardStatIconsSO>(world.Assets()));
    return texts;
}

// Places the views at x -300, -100, 100 and 300 for index 0 to 3, which centres the four and
// leaves 50 between pictures of 150. The holder is 70 taller than the picture size passed on.
AugmentViewWithLevels& BuildRecipeView(engine::World& world, engine::Transform& parent, int index) {
    constexpr float kSize = 150.0f;
    engine::GameObject& holder = hud_widgets::Group(
        world, "RecipeAugment" + std::to_string(index), parent,
        {{0.5f, 0.5f}, {-300.0f + 200.0f * static_cast<float>(index), 0.0f}, {kSize, kSize + 70.0f}});
    return BuildAugmentWithLevels(world, holder, kSize);
}

// The tooltip's three places above an entry (centred, to the left, to the right).
void AddTooltipPlaces(engine::World& world, engine::GameObject& entry, TooltipCaller& caller) {
    constexpr float kAbove = 210.0f;
    constexpr float kAside = 170.0f;
    engine::Transform& parent = entry.GetTransform();
    // The points are children of the entry and move with it when the list is laid out. They are
    // groups of 1 by 1 that serve only as positions.
    const auto point = [&world, &parent](const char* name, float x) -> engine::GameObject& {
        return hud_widgets::Group(world, name, parent, {{0.5f, 0.5f}, {x, kAbove}, {1.0f, 1.0f}});
    };
    // The order is centre, left, right; swapping the last two would put the tooltip on the wrong
    // side.
    caller.SetPlacePoints(point("PlacePoint", 0.0f), point("PlacePointLeft", -kAside),
                          point("PlacePointRight", kAside));
}

// Returns a recipe for an entry and not an entry. The lambda captures nothing and takes the world
// from the root it is given, so the template can outlive this call and doesn't depend on the HUD's
// builders.
engine::Prefab AugmentGridTemplate() {
    return engine::Prefab("AugmentGrid", [](engine::GameObject& root) {
        engine::World& world = root.GetWorld();
        engine::RectTransform& rect = engine::EnsureRectTransform(root);
        rect.SetSizeDelta({140.0f, 140.0f});
        // The entry catches the press for its tooltip.
        root.AddComponent<engine::Image>().SetColor(ui_palette::kFadedWhite);
        engine::GameObject& holder = hud_widgets::Group(world, "AugmentGridView", root.GetTransform(),
                                                        {{0.5f, 0.5f}, {0.0f, 10.0f}, {110.0f, 110.0f}});
        AugmentViewWithLevels& view = BuildAugmentPicture<AugmentViewWithLevels>(world, holder, 110.0f);
        // Three pips at x -30, 0 and 30, each 22 wide, so 8 stays free between them. They are
        // collected from left to right.
        std::vector<engine::Ref<PulseAnimation>> pips;
        for (int i = 0; i < kPips; ++i) {
            engine::Image& pip = hud_widgets::Picture(
                world, "LevelPip" + std::to_string(i), root.GetTransform(),
                {{0.5f, 0.0f}, {-30.0f + 30.0f * static_cast<float>(i), 4.0f}, {22.0f, 22.0f}},
                ui_palette::kWhite, "LevelPip");
            // Lets a press on a pip go through to the entry's own image, which catches it for the
            // tooltip.
            pip.SetRaycastTarget(false);
            PulseAnimation& pulse = pip.GetGameObject().AddComponent<PulseAnimation>();
            pulse.SetImage(pip);
            // Keeps the pip from pulsing on its own as soon as the entry appears.
            pulse.SetAutoPlay(false);
            pips.emplace_back(pulse);
        }
        // An empty group, created hidden, fills the place of the mask among the view's level
        // parts.
        engine::GameObject& mask = Hidden(hud_widgets::Group(world, "DarkMask", root.GetTransform(), {}));
        view.SetLevelParts(std::move(pips), {}, mask);
        root.AddComponent<AugmentGrid>().SetView(view);
        AugmentTooltipCaller& caller = root.AddComponent<AugmentTooltipCaller>();
        // The tooltip caller gets the same view as the grid component, so the tooltip and the
        // entry speak of the same augment.
        caller.SetAugmentView(view);
        AddTooltipPlaces(world, root, caller);
    });
}

// Template for a crafted fatality's entry: its picture at the left, its name at the upper right
// and the recipe's small pictures in a row below the name. Like the augment template it captures
// nothing and builds on the root it receives.
engine::Prefab FatalityGridTemplate() {
    return engine::Prefab("FatalityGrid", [](engine::GameObject& root) {
        engine::World& world = root.GetWorld();
        engine::RectTransform& rect = engine::EnsureRectTransform(root);
        rect.SetSizeDelta({290.0f, 140.0f});
        root.AddComponent<engine::Image>().SetColor({1.0f, 1.0f, 1.0f, 0.08f});
        engine::Transform& parent = root.GetTransform();
        engine::Image& image =
            hud_widgets::Picture(world, "FatalityImage", parent,
                                 {{0.0f, 0.5f}, {10.0f, 0.0f}, {110.0f, 110.0f}}, ui_palette::kWhite);
        // The press should reach the image on the entry's root and not stop at this picture.
        image.SetRaycastTarget(false);
        engine::Text& name = hud_widgets::Label(world, "FatalityName", parent,
                                                {{1.0f, 1.0f}, {-10.0f, -8.0f}, {160.0f, 50.0f}}, "", 32.0f,
                                                engine::TextAlignment::MiddleRight);
        std::vector<engine::Ref<AugmentView>> views;
        // Offsets count from the right edge: -135, -95, -55 and -15. A step of 40 for pictures of
        // 38 leaves 2 between them.
        for (int i = 0; i < kRecipeViews; ++i) {
            engine::GameObject& holder = hud_widgets::Group(
                world, "RecipeAugment" + std::to_string(i), parent,
                {{1.0f, 0.0f}, {-135.0f + 40.0f * static_cast<float>(i), 10.0f}, {38.0f, 38.0f}});
            views.emplace_back(BuildAugmentPicture<AugmentView>(world, holder, 38.0f));
        }
        FatalityGrid& grid = root.AddComponent<FatalityGrid>();
        grid.SetParts(image, name, std::move(views));
        FatalityTooltipCaller& caller = root.AddComponent<FatalityTooltipCaller>();
        caller.SetFatalityGrid(grid);
        AddTooltipPlaces(world, root, caller);
    });
}

// The pause panel's list of the run's gains, in its "Gains" place, sharing the panel's tooltip.
void BuildRunList(engine::World& world, engine::GameObject& hud) {
    // Both places are found by path, so the pause menu must already stand under the HUD when this
    // runs, and renaming an object on the path makes the lookup come back empty.
    engine::Transform* const gains = hud.GetTransform().Find("PauseMenu/PausePanel/Gains");
    engine::Transform* const tooltip =
        hud.GetTransform().Find("PauseMenu/PausePanel/AugmentOrFatalityTooltip");
    // Without the Gains place the list is skipped and the other screens are still built. A missing
    // tooltip is milder: the list is built and receives null for it.
    if (gains == nullptr) {
        return;
    }
    engine::GameObject& entries =
        hud_widgets::Group(world, "GainsEntries", *gains, {{0.5f, 1.0f}, {0.0f, -75.0f}, {760.0f, 150.0f}});
    gains->GetGameObject().AddComponent<ActivatedAugmentsControl>().SetParts(
        entries, FatalityGridTemplate(), AugmentGridTemplate(),
        tooltip != nullptr ? tooltip->GetGameObject().GetComponent<AugmentOrFatalityTooltip>() : nullptr);
}

// The glow at the screen's edges while the hero's standing-still bonus is on.
void BuildHeroSpotOverlay(engine::World& world, engine::GameObject& hud) {
    // Round the run's view, under the top band that holds the counters.
    engine::GameObject& overlay = Hidden(hud_widgets::Cover(world, "HeroSpotOverlay", hud.GetTransform()));
    // The offset is measured from the top edge, so the negative value pulls the overlay's upper
    // side down by the height of the band.
    engine::EnsureRectTransform(overlay).SetOffsetMax({0.0f, -hud_widgets::kTopBandHeight});
    // The pictures get a child of their own, so they can be hidden while the control on the
    // overlay stays active.
    engine::GameObject& images = Hidden(hud_widgets::Cover(world, "HeroSpotImages", overlay.GetTransform()));
    std::vector<engine::Ref<engine::Image>> edges;
    // Both edges use the same picture and size; only the name and the anchor, top or bottom
    // centre, differ.
    for (const auto& [name, anchor] : {std::pair{"HeroSpotTop", engine::Vector2{0.5f, 1.0f}},
                                       std::pair{"HeroSpotBottom", engine::Vector2{0.5f, 0.0f}}}) {
        engine::Image& edge =
            hud_widgets::Picture(world, name, images.GetTransform(), {anchor, {}, {1080.0f, 90.0f}},
                                 ui_palette::kWhite, "HeroSpot");
        // The glow lies over the run's view and must not take touches meant for what is beneath
        // it.
        edge.SetRaycastTarget(false);
        edges.emplace_back(edge);
    }
    overlay.AddComponent<CharacterSpotControl>().SetParts(images, std::move(edges));
    // Only the overlay is switched on, after its control has its parts; the pictures below it
    // remain hidden.
    overlay.SetActive(true);
}

} // namespace

// Builds the HUD pieces first, since the pick screen needs the level bar, then the pick screen
// from back to front: shade, panel, offers, texts, recipe and buttons. The returned shop object is
// still switched off.
engine::GameObject& BuildLevelUpScreens(engine::World& world, const GameAssets& assets,
                                        engine::GameObject& hud, BossBarController* bossBar) {
    LevelUpController& levelBar = BuildLevelBar(world, assets, hud, bossBar);
    BuildHeroSpotOverlay(world, hud);
    BuildRunList(world, hud);

    // The shop becomes a sibling of the HUD when the HUD has a parent, so it doesn't depend on the
    // HUD being visible. A HUD without a parent takes the shop as its own child.
    engine::Transform* const canvas = hud.GetTransform().Parent();
    engine::GameObject& shop =
        Hidden(hud_widgets::Cover(world, "CardShop", canvas != nullptr ? *canvas : hud.GetTransform()));
    engine::GameObject& viewObject = hud_widgets::Cover(world, "InGameShopView", shop.GetTransform());
    engine::Transform& viewRoot = viewObject.GetTransform();
    // Created before the panel, so it is drawn behind it, and stretched over the whole view
    // whatever the screen's size.
    engine::EnsureRectTransform(
        hud_widgets::Picture(world, "PickShade", viewRoot, {}, kLevelUpShade).GetGameObject())
        .StretchToParent();
    engine::Transform& panel = hud_widgets::Picture(world, "PickPanel", viewRoot,
                                                    {{0.5f, 0.5f}, {}, {980.0f, 1560.0f}}, ui_palette::kPanel)
                                   .GetTransform();
    hud_widgets::Label(world, "PickTitle", panel, {{0.5f, 1.0f}, {0.0f, -40.0f}, {900.0f, 90.0f}},
                       "Level up!", 72.0f);

    std::vector<engine::Ref<AugmentButton>> buttons;
    for (int i = 0; i < kOfferButtons; ++i) {
        constexpr float kSize = 230.0f;
        // The face is both the clickable area and the holder of the augment's picture, so button,
        // picture and AugmentButton sit on one object. Faces of 230 placed every 300 leave 70
        // between them.
        engine::Image& face = hud_widgets::Picture(
            world, "AugmentButton" + std::to_string(i), panel,
            {{0.5f, 1.0f}, {-300.0f + 300.0f * static_cast<float>(i), -190.0f}, {kSize, kSize}},
            ui_palette::kFadedWhite);
        engine::GameObject& holder = face.GetGameObject();
        engine::Button& clickable = holder.AddComponent<engine::Button>();
        clickable.SetTargetGraphic(&face);
        AugmentView& view = BuildAugmentPicture<AugmentView>(world, holder, kSize);
        AugmentButton& button = holder.AddComponent<AugmentButton>();
        button.SetParts(view, clickable);
        buttons.emplace_back(button);
    }
    // Sits on the view's object and gets the buttons from left to right; the health channel and
    // the run come from the shared assets.
    AugmentButtons& offers = viewObject.AddComponent<AugmentButtons>();
    offers.SetParts(std::move(buttons), assets.gainHealthEvent);
    offers.SetRunContext(assets.run);

    AugmentStatsText& texts = BuildStatsText(world, panel);

    engine::GameObject& recipe = hud_widgets::Group(world, "CraftFatalityPanel", panel,
                                                    {{0.5f, 0.5f}, {0.0f, -250.0f}, {900.0f, 420.0f}});
    engine::Transform& recipeRoot = recipe.GetTransform();
    hud_widgets::Label(world, "RecipeCaption", recipeRoot, {{0.5f, 1.0f}, {}, {900.0f, 50.0f}},
                       "Fatality recipe", 36.0f);
    engine::GameObject& views = hud_widgets::Group(world, "RecipeAugments", recipeRoot,
                                                   {{0.5f, 1.0f}, {0.0f, -60.0f}, {900.0f, 220.0f}});
    // Collected from left to right, with as many views as a fatality's entry in the pause list
    // has.
    std::vector<engine::Ref<AugmentViewWithLevels>> recipeViews;
    for (int i = 0; i < kRecipeViews; ++i) {
        recipeViews.emplace_back(BuildRecipeView(world, views.GetTransform(), i));
    }
    engine::GameObject& fatality = hud_widgets::Group(world, "FatalityImageAndName", recipeRoot,
                                                      {{0.5f, 0.0f}, {0.0f, 20.0f}, {700.0f, 130.0f}});
    engine::Transform& fatalityRoot = fatality.GetTransform();
    engine::Image& picture =
        hud_widgets::Picture(world, "FatalityImage", fatalityRoot,
                             {{0.0f, 0.5f}, {60.0f, 0.0f}, {120.0f, 120.0f}}, ui_palette::kWhite);
    engine::Text& fatalityName = hud_widgets::Label(world, "FatalityName", fatalityRoot,
                                                    {{0.0f, 0.5f}, {210.0f, 0.0f}, {460.0f, 80.0f}}, "",
                                                    52.0f, engine::TextAlignment::MiddleLeft);
    // Has the same place and size as the picture and is created after it, so it covers the picture
    // exactly, in black at 0.6 opacity, and leaves the name readable.
    engine::GameObject& darkened = hud_widgets::Picture(world, "FatalityDarkenedMask", fatalityRoot,
                                                        {{0.0f, 0.5f}, {60.0f, 0.0f}, {120.0f, 120.0f}},
                                                        {0.0f, 0.0f, 0.0f, 0.6f}, "DarkMask")
                                       .GetGameObject();
    // The animator sits on the picture's own object; the mask and the name are its siblings and
    // not its children.
    engine::Animator& fatalityAnimator = picture.GetGameObject().AddComponent<engine::Animator>();
    FatalityImageAndName& fatalityPicture = fatality.AddComponent<FatalityImageAndName>();
    fatalityPicture.SetParts(&fatalityAnimator, darkened, picture, fatalityName);
    CraftFatalityPanel& recipePanel = recipe.AddComponent<CraftFatalityPanel>();
    recipePanel.SetParts(fatalityPicture, std::move(recipeViews));

    // The handler is empty because the view attaches its own to this button when it is
    // initialized.
    engine::Button& submit = hud_widgets::PushButton(world, "SubmitAugmentButton", panel,
                                                     {{0.5f, 0.0f}, {0.0f, 70.0f}, {460.0f, 130.0f}},
                                                     ui_palette::kButton, "Take", [] {});
    InGameShopView& view = viewObject.AddComponent<InGameShopView>();
    InGameShopView::Parts parts;
    parts.fatalityImageAndName = fatalityPicture;
    parts.augmentButtons = offers;
    parts.craftFatalityPanel = recipePanel;
    parts.augmentStatsText = texts;
    parts.submitButton = submit;
    parts.levelBar = levelBar;
    // Has to happen before the view's InitializeView, which works with these parts.
    view.SetParts(std::move(parts));

    // New offers for a rewarded ad, once an opening.
    engine::Button& reroll = hud_widgets::PushButton(world, "RefreshCardsButton", panel,
                                                     {{1.0f, 0.0f}, {-30.0f, 85.0f}, {200.0f, 100.0f}},
                                                     ui_palette::kButton, "New (ad)", [] {});
    RefreshCraftButton& refresh = viewObject.AddComponent<RefreshCraftButton>();
    refresh.SetParts(reroll.GetGameObject(), view);
    // The click handler keeps a Ref and not a plain reference, because the button could be pressed
    // after the component is gone. The Ref is resolved at each click, and a click that finds
    // nothing does nothing.
    const engine::Ref<RefreshCraftButton> refreshRef(refresh);
    reroll.onClick.AddListener(refresh, [refreshRef] {
        if (RefreshCraftButton* const live = refreshRef.Get()) {
            live->HandleRefreshCardsAdvertisement();
        }
    });

    // Sits on the shop's root, above the view, and gets the very channel the level bar raises, so
    // the number of levels gained can reach the view as the number of picks.
    shop.AddComponent<InGameShopScreen>().SetParts(assets.levelUpEvent, view);
    return shop;
}

} // namespace vexium
