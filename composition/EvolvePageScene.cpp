/*
 * Assembles the perk tree page in two stages: the scrolling frame at once, and each row later
 * through a prefab whose callback builds one node. Every widget the node's controller must reach
 * is gathered in a `Parts` value while the row is built, then handed over in one move at the end.
 * Taps run from a button to a weak look-up of the node's controller, so buttons can be wired
 * before that controller exists. A single tooltip channel, made per page, is shared by the menu
 * controller and all the nodes.
 */
#include "composition/EvolvePageScene.h"

#include "core/ui/HudWidgets.h"
#include "core/ui/UiPalette.h"
#include "data/evolve/EvolveDataController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menus/evolve/EvolveMenuController.h"
#include "menus/evolve/LevelTreeItemController.h"

#include <functional>
#include <memory>
#include <string>

namespace vexium {

namespace {

namespace widgets = hud_widgets;

// Positions inside a node are measured from its centre, so a row spans -500 to 500 across and -165
// to 165 up. The basic icon covers x from -235 to -65 and the advanced one from 175 to 325. The
// bars are derived from these values, so moving a column or resizing an icon moves them too.
constexpr float kTreeNodeWidth = 1000.0f;
constexpr float kTreeNodeHeight = 330.0f;
constexpr float kTreeBasicX = -150.0f;
constexpr float kTreeAdvancedX = 250.0f;
constexpr float kTreeIconBack = 170.0f;
constexpr float kTreeAdvancedBack = 150.0f;
// Above the node's perks, so an open tooltip never hides the perk it tells of.
constexpr float kTreeTooltipY = 285.0f;
// At this height the panel spans 95 to 475 above the node's centre: 10 units clear of the basic
// icon's top edge at 85, but well past the row's own top at 165. Changing the height or
// kTreeTooltipY alone shifts that lower edge.
constexpr engine::Vector2 kTreeTooltipSize{480.0f, 380.0f};
// Under the page's title.
constexpr float kTreeTop = 230.0f;
constexpr engine::Color kTreeGlass{0.1f, 0.11f, 0.15f, 1.0f};
constexpr engine::Color kTreeBadge{0.9f, 0.15f, 0.15f, 1.0f};
constexpr engine::Color kTreeEffect{1.0f, 0.9f, 0.4f, 0.55f};

// A button on an image, calling `action` on the node it belongs to.
void OnNodeClick(engine::Image& face, engine::GameObject& node,
                 std::function<void(LevelTreeItemController&)> action) {
    engine::Button& button = face.GetGameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    // The listener keeps a reference to the node and looks the controller up at the tap, because
    // the controller is added only after all the buttons are built. If the node is gone or has no
    // controller, the tap does nothing.
    button.onClick.AddListener(face.GetGameObject(), [target = engine::Ref<engine::GameObject>(node),
                                                      action = std::move(action)] {
        if (engine::GameObject* const live = target.Get()) {
            if (LevelTreeItemController* const controller = live->GetComponent<LevelTreeItemController>()) {
                action(*controller);
            }
        }
    });
}

engine::GameObject& TreeBadge(engine::World& world, engine::Transform& parent, float size) {
    engine::Image& badge = widgets::Picture(
        world, "Badge", parent, {{1.0f, 1.0f}, {-14.0f, -14.0f}, {size, size}}, kTreeBadge, "MenuBadge");
    // Badges sit on a button's face, so they are left out of hit tests and a tap on the corner
    // still counts for the button. Unlike the effects, a badge is left active here.
    badge.SetRaycastTarget(false);
    return badge.GetGameObject();
}

engine::GameObject& TreeEffect(engine::World& world, const std::string& name, engine::Transform& parent,
                               float size) {
    // The glow is 30 units larger than the icon it belongs to, so it shows 15 units past each
    // side: 200 for the 170 basic icon, 180 for the 150 advanced one.
    engine::Image& effect =
        widgets::Picture(world, name, parent, {{0.5f, 0.5f}, {}, {size + 30.0f, size + 30.0f}}, kTreeEffect);
    effect.SetRaycastTarget(false);
    effect.GetGameObject().SetActive(false);
    return effect.GetGameObject();
}

engine::Text& TreeTooltipLabel(engine::World& world, const std::string& name, engine::Transform& tooltip,
                               float y, float height, float fontSize,
                               engine::Color color = ui_palette::kWhite) {
    engine::Text& text =
        widgets::Label(world, name, tooltip, {{0.5f, 1.0f}, {0.0f, y}, {440.0f, height}}, "", fontSize);
    text.SetColor(color);
    return text;
}

// Fills the tooltip fields of `parts` and leaves the panel hidden. The three labels stack from the
// top edge, each offset stepping past the label above: -20 less a height of 60 gives -80, and -80
// less 50 gives -130, with 5 more of gap before the description at -135.
void BuildTreeTooltip(engine::World& world, engine::GameObject& node, LevelTreeItemController::Parts& parts) {
    engine::Image& back = widgets::Picture(
        world, "Tooltip", node.GetTransform(),
        {{0.5f, 0.5f}, {LevelTreeItemController::kBasicTooltipX, kTreeTooltipY}, kTreeTooltipSize},
        ui_palette::kTooltipBackground);
    engine::Transform& tooltip = back.GetGameObject().GetTransform();
    parts.tooltip = back.GetGameObject();
    parts.tooltipPerkName = TreeTooltipLabel(world, "TooltipPerkName", tooltip, -20.0f, 60.0f, 40.0f);
    parts.tooltipPerkStatMultiplier = TreeTooltipLabel(world, "TooltipPerkStatMultiplier", tooltip, -80.0f,
                                                       50.0f, 38.0f, ui_palette::kGold);
    parts.tooltipPerkDescription = TreeTooltipLabel(world, "TooltipPerkDescription", tooltip, -135.0f, 90.0f,
                                                    30.0f, ui_palette::kDescriptionText);
    // The required level stands where the buy button would: a node shows one or the other.
    engine::Text& required = widgets::Label(world, "RequiredLevelText", tooltip,
                                            {{0.5f, 0.0f}, {0.0f, 30.0f}, {440.0f, 80.0f}}, "", 36.0f);
    required.SetColor(ui_palette::kGold);
    parts.requiredLevelText = required;

    engine::Image& buy =
        widgets::Picture(world, "TooltipButton", tooltip, {{0.5f, 0.0f}, {0.0f, 20.0f}, {420.0f, 100.0f}},
                         ui_palette::kAdButton);
    OnNodeClick(buy, node, [](LevelTreeItemController& controller) { controller.PurchasePerk(false); });
    parts.tooltipButton = buy.GetGameObject();
    engine::Transform& button = buy.GetGameObject().GetTransform();
    // The coin price on the left, the Vexium price (advanced perks only) on the right.
    widgets::Picture(world, "CoinIcon", button, {{0.0f, 0.5f}, {15.0f, 0.0f}, {56.0f, 56.0f}},
                     ui_palette::kWhite, "Coins")
        .SetRaycastTarget(false);
    parts.tooltipButtonPrice = widgets::Label(world, "TooltipButtonPrice", button,
                                              {{0.0f, 0.5f}, {78.0f, 0.0f}, {130.0f, 70.0f}}, "", 38.0f);
    // The icon and the price share one group, so switching this single object hides or shows the
    // whole Vexium price while the coin price stays.
    engine::GameObject& vexium =
        widgets::Group(world, "VexiumPrice", button, {{1.0f, 0.5f}, {-10.0f, 0.0f}, {190.0f, 80.0f}});
    widgets::Picture(world, "VexiumIcon", vexium.GetTransform(), {{0.0f, 0.5f}, {0.0f, 0.0f}, {56.0f, 56.0f}},
                     ui_palette::kWhite, "Vexiums")
        .SetRaycastTarget(false);
    parts.tooltipButtonPriceVexium =
        widgets::Label(world, "TooltipButtonPriceVexium", vexium.GetTransform(),
                       {{0.0f, 0.5f}, {62.0f, 0.0f}, {125.0f, 70.0f}}, "", 38.0f);
    parts.vexiumPriceBlock = vexium;
    back.GetGameObject().SetActive(false);
}

// The callback copies the two channels it needs out of `assets` and shares ownership of
// `tooltips`, so the prefab holds no reference to `assets` once this function returns. The world
// is taken from the node itself.
engine::Prefab TreeNodeTemplate(const GameAssets& assets, std::shared_ptr<IntEventChannelSO> tooltips) {
    return engine::Prefab("LevelTreeItem", [tutorial = assets.tutorialTriggerEvent,
                                            badges = assets.updateBadgesChannel,
                                            tooltips](engine::GameObject& node) {
        engine::World& world = node.GetWorld();
        engine::EnsureRectTransform(node).SetSizeDelta({kTreeNodeWidth, kTreeNodeHeight});
        LevelTreeItemController::Parts parts;
        parts.canvas = node.AddComponent<engine::Canvas>();
        engine::Transform& root = node.GetTransform();

        // The bar fills the gap between two icons of neighbouring rows. It is centred on the row's
        // lower edge at -165 and is 330 - 170 = 160 long, so it runs from -85, the bottom of this
        // icon, to -245, the top of the icon one row below.
        parts.leftBar = widgets::Picture(
            world, "LeftBar", root,
            {{0.5f, 0.5f}, {kTreeBasicX, -kTreeNodeHeight * 0.5f}, {26.0f, kTreeNodeHeight - kTreeIconBack}},
            ui_palette::kWhite);
        // Centred between the columns at x = 50 and 400 - 85 = 315 wide, the bar spans -107.5 to
        // 207.5. Its ends therefore lap under both icons, which begin at -65 and 175, and no gap
        // shows at either side.
        parts.bottomBar = widgets::Picture(world, "BottomBar", root,
                                           {{0.5f, 0.5f},
                                            {(kTreeBasicX + kTreeAdvancedX) * 0.5f, 0.0f},
                                            {kTreeAdvancedX - kTreeBasicX - kTreeIconBack * 0.5f, 22.0f}},
                                           ui_palette::kWhite);

        engine::Image& back = widgets::Picture(
            world, "PerkButton", root, {{0.5f, 0.5f}, {kTreeBasicX, 0.0f}, {kTreeIconBack, kTreeIconBack}},
            ui_palette::kWhite);
        OnNodeClick(back, node, [](LevelTreeItemController& controller) { controller.OnPerkClick(); });
        parts.backIcon = back;
        engine::Transform& basic = back.GetGameObject().GetTransform();
        parts.upgradeAnimator = TreeEffect(world, "UpgradeEffect", basic, kTreeIconBack);
        engine::Image& icon = widgets::Picture(world, "PerkIcon", basic, {{0.5f, 0.5f}, {}, {120.0f, 120.0f}},
                                               ui_palette::kWhite);
        icon.SetRaycastTarget(false);
        parts.perkIcon = icon;
        parts.badge = TreeBadge(world, basic, 40.0f);

        parts.levelText =
            widgets::Label(world, "LevelText", root,
                           {{0.5f, 0.5f}, {kTreeBasicX - 220.0f, 0.0f}, {200.0f, 70.0f}}, "", 40.0f);

        // The button, its effect and its badge all hang under this group, so a node without an
        // advanced perk can drop them together through one object.
        engine::GameObject& advanced =
            widgets::Group(world, "AdvancedPerk", root,
                           {{0.5f, 0.5f}, {kTreeAdvancedX, 0.0f}, {kTreeAdvancedBack, kTreeAdvancedBack}});
        parts.advancedPerkContainer = advanced;
        engine::Image& advancedBack =
            widgets::Picture(world, "AdvancedPerkButton", advanced.GetTransform(),
                             {{0.5f, 0.5f}, {}, {kTreeAdvancedBack, kTreeAdvancedBack}}, ui_palette::kWhite);
        OnNodeClick(advancedBack, node,
                    [](LevelTreeItemController& controller) { controller.OnAdvancedPerkClick(); });
        parts.advancedBackIcon = advancedBack;
        engine::Transform& advancedFace = advancedBack.GetGameObject().GetTransform();
        parts.upgradeAdvancedAnimator =
            TreeEffect(world, "AdvancedUpgradeEffect", advancedFace, kTreeAdvancedBack);
        engine::Image& advancedIcon =
            widgets::Picture(world, "AdvancedPerkIcon", advancedFace, {{0.5f, 0.5f}, {}, {100.0f, 100.0f}},
                             ui_palette::kWhite);
        advancedIcon.SetRaycastTarget(false);
        parts.advancedPerkIcon = advancedIcon;
        parts.advancedBadge = TreeBadge(world, advancedFace, 36.0f);

        // Beside the first perk, clear of its icon and its badge.
        engine::Image& hand = widgets::Picture(world, "TutorialHand", root,
                                               {{0.5f, 0.5f}, {kTreeBasicX + 150.0f, -70.0f}, {90.0f, 90.0f}},
                                               ui_palette::kWhite, "TutorialHand");
        hand.SetRaycastTarget(false);
        hand.GetGameObject().SetActive(false);
        parts.tutorialHand = hand.GetGameObject();

        BuildTreeTooltip(world, node, parts);

        // Added last, since `parts` must be complete before it is moved into the controller.
        // Nothing may read `parts` after that move.
        LevelTreeItemController& controller = node.AddComponent<LevelTreeItemController>();
        controller.SetParts(std::move(parts));
        controller.SetTutorialEvent(tutorial);
        controller.SetUpdateBadgesChannel(badges);
        controller.SetUpdateTooltipsChannel(tooltips);
    });
}

} // namespace

void BuildEvolvePage(engine::World& world, const GameAssets& assets, engine::GameObject& page) {
    std::shared_ptr<const LevelTreeConfigSO> config;
    // The configuration already held by the data controller is preferred, so page and data agree.
    // Without that controller, or when it has none, a copy is loaded from the world's assets; if
    // that fails too, the menu controller receives null.
    if (const EvolveDataController* const evolve = EvolveDataController::I()) {
        config = evolve->GetConfigSO();
    }
    if (config == nullptr) {
        if (std::optional<LevelTreeConfigSO> loaded = LevelTreeConfigSO::Load(world.Assets())) {
            config = std::make_shared<const LevelTreeConfigSO>(std::move(*loaded));
        }
    }
    // Nodes and menu controller must get this same instance: with separate channels, an event
    // raised by one would not reach the others.
    const auto tooltips = std::make_shared<IntEventChannelSO>();

    engine::GameObject& tree = widgets::Cover(world, "EvolveTree", page.GetTransform());
    engine::RectTransform& treeRect = engine::EnsureRectTransform(tree);
    treeRect.SetOffsetMin({30.0f, 30.0f});
    // The upper right offset is negative because it is measured inwards, leaving margins of 30 at
    // the sides and bottom and 230 at the top.
    treeRect.SetOffsetMax({-30.0f, -kTreeTop});
    engine::Image& glass = tree.AddComponent<engine::Image>();
    glass.SetColor(kTreeGlass);
    tree.AddComponent<engine::RectMask2D>();
    engine::ScrollRect& scroll = tree.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);

    engine::GameObject& content = widgets::Group(world, "EvolveTreeContent", tree.GetTransform(), {});
    engine::RectTransform& contentRect = engine::EnsureRectTransform(content);
    // Anchors and pivot on the bottom edge make the content as wide as the viewport and let added
    // height extend upwards, so the first node keeps its place at the bottom. The starting height
    // is one row.
    contentRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    contentRect.SetPivot({0.5f, 0.0f});
    contentRect.SetSizeDelta({0.0f, kTreeNodeHeight});
    contentRect.SetAnchoredPosition({});
    scroll.SetContent(&contentRect);
    scroll.SetViewport(&treeRect);

    EvolveMenuController& controller = page.AddComponent<EvolveMenuController>();
    controller.SetConfigSO(std::move(config));
    controller.SetContent(contentRect);
    controller.SetScrollRect(scroll);
    controller.SetUpdateTooltipsChannel(tooltips);
    // The row height passed here is the same constant that sizes the node and its connector, so
    // rows placed at this step join without gaps.
    controller.SetLevelItem(TreeNodeTemplate(assets, tooltips), kTreeNodeHeight);

    engine::Button& glassButton = tree.AddComponent<engine::Button>();
    glassButton.SetTargetGraphic(&glass);
    // Registered after the menu controller is added, because the listener holds a reference to it;
    // a tap after that controller is gone is ignored.
    glassButton.onClick.AddListener(tree, [target = engine::Ref<EvolveMenuController>(controller)] {
        if (EvolveMenuController* const live = target.Get()) {
            live->GlassTapped();
        }
    });
}

} // namespace vexium
