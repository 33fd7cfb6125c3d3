/*
 * Puts together three pieces of the gameplay scene in code: the lucky-case screen, the lucky train
 * reel and the reward bursts with their white flash. Each build creates its objects, gathers
 * references to them, hands these to a controlling component and switches the controller's root
 * object on as the last step. Because that root is inactive until then, the controller is never
 * active without its parts. Buttons are created with empty click handlers and passed on among the
 * parts, so what a press does is left to the controllers.
 */
#include "rewards/LuckyCaseScreens.h"

#include "core/ui/HudWidgets.h"
#include "core/ui/TransitionScreen.h"
#include "core/ui/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rewards/AugmentPictureBuilders.h"
#include "rewards/BigLuckyCase.h"
#include "rewards/DroppableRepartisationController.h"
#include "rewards/DroppableRepartisationSystemSO.h"
#include "rewards/ExperienceValuesConfigurationSo.h"
#include "rewards/FatalityImageAndName.h"
#include "rewards/LevelUpController.h"
#include "rewards/LevelUpSO.h"
#include "rewards/LuckyAugmentInfo.h"
#include "rewards/LuckyCaseAnimator.h"
#include "rewards/LuckyCaseAugment.h"
#include "rewards/LuckyCaseAugments.h"
#include "rewards/LuckyTrainAugmentVisualCell.h"
#include "rewards/LuckyTrainScreenControl.h"
#include "rewards/PulseAnimation.h"
#include "rewards/RewardsAssetLoader.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vexium {

namespace {

constexpr engine::Color kLuckyCaseShade = ui_palette::kShade.WithAlpha(0.75f);
constexpr int kColumns = 4;
// Four columns by four rows. BuildCell centres the grid with the literal 1.5, which is (4 - 1) /
// 2, so a different number of columns or rows needs that number changed too.
constexpr int kCells = 16;
constexpr float kCellSize = 140.0f;
// Centre to centre, which leaves a gap of 172 - 140 = 32 between cells. The outer centres lie at
// 1.5 x 172 = 258 and the outer edges at 258 + 70 = 328, inside the 350 that is half the board's
// width.
constexpr float kCellStep = 172.0f;
constexpr int kInfoPanels = 3;
// Panels are 140 high, so this step leaves 10 between them; three take 3 x 140 + 2 x 10 = 440 of
// the 480 high background.
constexpr float kInfoStep = 150.0f;
// Seconds of the flash's fade in and out.
constexpr float kFlashFadeSeconds = 0.15f;

// An asset that yields no value becomes a null pointer and goes into the scene objects like that,
// so their user has to expect null. T must name its own file in kAssetPath.
template <class T> std::shared_ptr<const T> Load(const engine::Resources& resources) {
    std::optional<T> loaded = LoadRewardsAsset<T>(resources, T::kAssetPath);
    return loaded ? std::make_shared<const T>(std::move(*loaded)) : nullptr;
}

engine::GameObject& Hidden(engine::GameObject& object) {
    object.SetActive(false);
    return object;
}

// Adds a new Animator on each call, so call it once per object. Unscaled time keeps the animation
// moving while the game's time scale is lowered or zero.
engine::Animator& UnscaledAnimator(engine::GameObject& object) {
    engine::Animator& animator = object.AddComponent<engine::Animator>();
    animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    return animator;
}

// Cells run left to right, then top to bottom, round the board's centre. Index 6 is column 2, row
// 1: x = (2 - 1.5) x 172 = 86 and y = (1.5 - 1) x 172 = 86; index 0 is the top left at (-258,
// 258).
LuckyCaseAugment& BuildCell(engine::World& world, engine::Transform& board, int index) {
    const float x = (static_cast<float>(index % kColumns) - 1.5f) * kCellStep;
    const float y = (1.5f - static_cast<float>(index / kColumns)) * kCellStep;
    engine::GameObject& holder = hud_widgets::Group(world, "LuckyCell" + std::to_string(index), board,
                                                    {{0.5f, 0.5f}, {x, y}, {kCellSize, kCellSize}});
    engine::Image& glow = hud_widgets::Picture(world, "Glow", holder.GetTransform(),
                                               {{0.5f, 0.5f}, {}, {kCellSize * 1.3f, kCellSize * 1.3f}},
                                               LuckyCaseAugment::InvisibleColor, "LuckyCellGlow");
    glow.SetRaycastTarget(false);
    PulseAnimation& pulse = glow.GetGameObject().AddComponent<PulseAnimation>();
    pulse.SetImage(glow);
    pulse.SetAutoPlay(false);
    PulseAnimation::Look look;
    look.startColor = {1.0f, 0.85f, 0.3f, 0.35f};
    look.endColor = {1.0f, 0.95f, 0.6f, 0.9f};
    // At the peak of the pulse the glow is 182 x 1.12, about 204 wide. Half of that, 102, is the
    // distance from this cell's centre to its neighbour's edge (172 - 70), so a larger scale would
    // run into the next cell.
    look.endScale = {1.12f, 1.12f, 1.0f};
    pulse.SetLook(look);
    LuckyCaseAugment& cell = BuildAugmentPicture<LuckyCaseAugment>(world, holder, kCellSize);
    engine::GameObject& darkened = hud_widgets::Picture(world, "Darkened", holder.GetTransform(),
                                                        {{0.5f, 0.5f}, {}, {kCellSize, kCellSize}},
                                                        {0.0f, 0.0f, 0.0f, 0.65f}, "DarkMask")
                                       .GetGameObject();
    darkened.GetComponent<engine::Image>()->SetRaycastTarget(false);
    // No child named Outline is created here; it has to come from BuildAugmentPicture, so this
    // lookup must follow that call and depends on the child keeping its name and its Image.
    engine::Image* const outline =
        holder.GetTransform().Find("Outline")->GetGameObject().GetComponent<engine::Image>();
    cell.SetBoardParts(pulse, darkened, glow, *outline);
    return cell;
}

// Starts hidden, 150 x index below the top of the list: index 2 sits at -300. It serves both the
// three panels built up front and further ones made on request through makeInfoPanel.
LuckyAugmentInfo* BuildInfoPanel(engine::World& world, engine::Transform& list, int index) {
    engine::GameObject& panel = Hidden(
        hud_widgets::Group(world, "LuckyAugmentInfo" + std::to_string(index), list,
                           {{0.5f, 1.0f}, {0.0f, -kInfoStep * static_cast<float>(index)}, {900.0f, 140.0f}}));
    engine::Transform& root = panel.GetTransform();
    engine::GameObject& holder =
        hud_widgets::Group(world, "InfoAugment", root, {{0.0f, 0.5f}, {70.0f, 0.0f}, {100.0f, 140.0f}});
    AugmentViewWithLevels& view = BuildAugmentWithLevels(world, holder, 100.0f);
    engine::Text& name =
        hud_widgets::Label(world, "InfoName", root, {{0.0f, 1.0f}, {170.0f, -10.0f}, {700.0f, 56.0f}}, "",
                           44.0f, engine::TextAlignment::MiddleLeft);
    engine::Text& description =
        hud_widgets::Label(world, "InfoDescription", root, {{0.0f, 0.0f}, {170.0f, 10.0f}, {700.0f, 70.0f}},
                           "", 30.0f, engine::TextAlignment::MiddleLeft);
    LuckyAugmentInfo& info = panel.AddComponent<LuckyAugmentInfo>();
    info.SetParts(view, &UnscaledAnimator(panel), name, description);
    return &info;
}

} // namespace

// The controller is added last, once every reference in its Parts exists. The returned reference
// points to a component that belongs to the screen object and is valid only as long as that object
// lives.
BigLuckyCase& BuildLuckyCaseScreen(engine::World& world, engine::Transform& canvas) {
    engine::GameObject& screen = hud_widgets::Cover(world, "BigLuckyCase", canvas);
    screen.SetActive(false);
    engine::GameObject& parent = hud_widgets::Cover(world, "LuckyCaseParent", screen.GetTransform());
    engine::Transform& root = parent.GetTransform();
    engine::EnsureRectTransform(
        hud_widgets::Picture(world, "LuckyCaseShade", root, {}, kLuckyCaseShade).GetGameObject())
        .StretchToParent();
    engine::Transform& panel = hud_widgets::Picture(world, "LuckyCasePanel", root,
                                                    {{0.5f, 0.5f}, {}, {980.0f, 1700.0f}}, ui_palette::kPanel)
                                   .GetTransform();
    hud_widgets::Label(world, "LuckyCaseTitle", panel, {{0.5f, 1.0f}, {0.0f, -40.0f}, {900.0f, 90.0f}},
                       "Lucky case!", 72.0f);
    engine::Image& box =
        hud_widgets::Picture(world, "LuckyCaseBox", panel, {{0.5f, 1.0f}, {0.0f, -150.0f}, {150.0f, 120.0f}},
                             ui_palette::kWhite, "LuckyCase");
    LuckyCaseAnimator& caseAnimator = box.GetGameObject().AddComponent<LuckyCaseAnimator>();
    caseAnimator.SetAnimator(UnscaledAnimator(box.GetGameObject()));

    engine::GameObject& board =
        hud_widgets::Group(world, "LuckyCaseBoard", panel, {{0.5f, 1.0f}, {0.0f, -295.0f}, {700.0f, 700.0f}});
    // Position i in this list is board cell i, which the pop-in and the highlight by index rely
    // on, so cells must be added in index order.
    std::vector<engine::Ref<LuckyCaseAugment>> cells;
    for (int i = 0; i < kCells; ++i) {
        cells.emplace_back(BuildCell(world, board.GetTransform(), i));
    }
    LuckyCaseAugments& augments = board.AddComponent<LuckyCaseAugments>();
    augments.SetViews(std::move(cells));

    engine::Image& infosBackground =
        hud_widgets::Picture(world, "LuckyInfosBackground", panel,
                             {{0.5f, 0.0f}, {0.0f, 200.0f}, {940.0f, 480.0f}}, {1.0f, 1.0f, 1.0f, 0.06f});
    infosBackground.SetRaycastTarget(false);
    // Only 1 high because the panels hang from its top edge and bring their own sizes. Its offset
    // 680 is the background's 200 + 480, so moving or resizing the background means changing this
    // too.
    engine::GameObject& infos =
        hud_widgets::Group(world, "LuckyAugmentInfos", panel, {{0.5f, 0.0f}, {0.0f, 680.0f}, {900.0f, 1.0f}});
    std::vector<engine::Ref<LuckyAugmentInfo>> panels;
    for (int i = 0; i < kInfoPanels; ++i) {
        panels.emplace_back(BuildInfoPanel(world, infos.GetTransform(), i));
    }

    engine::Button& activate = hud_widgets::PushButton(world, "ActivateButton", panel,
                                                       {{0.5f, 0.0f}, {0.0f, 70.0f}, {460.0f, 130.0f}},
                                                       ui_palette::kButton, "Activate", [] {});
    // Same place and size as the Activate button, so the two cover each other and are meant to be
    // shown one at a time.
    engine::Button& proceed = hud_widgets::PushButton(world, "ContinueButton", panel,
                                                      {{0.5f, 0.0f}, {0.0f, 70.0f}, {460.0f, 130.0f}},
                                                      ui_palette::kButton, "Continue", [] {});

    // A child of the screen, not of LuckyCaseParent, so hiding the case's panel leaves the reveal
    // visible.
    engine::GameObject& fatalityBackground =
        hud_widgets::Cover(world, "LuckyFatalityBackground", screen.GetTransform());
    engine::EnsureRectTransform(hud_widgets::Picture(world, "LuckyFatalityShade",
                                                     fatalityBackground.GetTransform(), {}, kLuckyCaseShade)
                                    .GetGameObject())
        .StretchToParent();
    engine::GameObject& fatality =
        hud_widgets::Group(world, "FatalityImageAndName", fatalityBackground.GetTransform(),
                           {{0.5f, 0.5f}, {}, {700.0f, 400.0f}});
    engine::Image& picture =
        hud_widgets::Picture(world, "FatalityImage", fatality.GetTransform(),
                             {{0.5f, 1.0f}, {0.0f, -20.0f}, {240.0f, 240.0f}}, ui_palette::kWhite);
    engine::Text& fatalityName =
        hud_widgets::Label(world, "FatalityName", fatality.GetTransform(),
                           {{0.5f, 0.0f}, {0.0f, 30.0f}, {700.0f, 90.0f}}, "", 64.0f);
    // Same anchor, offset and size as the picture, so the mask covers it exactly; change both
    // together.
    engine::GameObject& darkened =
        hud_widgets::Picture(world, "FatalityDarkenedMask", fatality.GetTransform(),
                             {{0.5f, 1.0f}, {0.0f, -20.0f}, {240.0f, 240.0f}}, {0.0f, 0.0f, 0.0f, 0.6f},
                             "DarkMask")
            .GetGameObject();
    FatalityImageAndName& fatalityPicture = fatality.AddComponent<FatalityImageAndName>();
    fatalityPicture.SetParts(&UnscaledAnimator(picture.GetGameObject()), darkened, picture, fatalityName);

    BigLuckyCase& luckyCase = screen.AddComponent<BigLuckyCase>();
    BigLuckyCase::Parts parts;
    parts.luckyCaseAnimator = caseAnimator;
    parts.fatalityBackground = fatalityBackground;
    parts.fatalityImageAndName = fatalityPicture;
    parts.luckyCaseAugments = augments;
    parts.luckyCaseParent = parent;
    parts.activateButton = activate;
    parts.continueButton = proceed;
    parts.luckyAugmentInfos = std::move(panels);
    parts.infosBackground = infosBackground;
    // The factory outlives this function, so it holds the list through a Ref: asking for a panel
    // after the list is destroyed gives null instead of touching a dead object. The world is held
    // by plain reference and must outlive the factory.
    const engine::Ref<engine::GameObject> list(infos);
    parts.makeInfoPanel = [&world, list](int index) -> LuckyAugmentInfo* {
        engine::GameObject* const live = list.Get();
        return live != nullptr ? BuildInfoPanel(world, live->GetTransform(), index) : nullptr;
    };
    luckyCase.SetParts(std::move(parts));
    screen.SetActive(true);
    return luckyCase;
}

// Returns nothing: both objects stay in the world, and the bursts reach the flash through
// scene.whiteBoom. The level bar is taken once, here, so it has to be built before this call.
void BuildRewardBursts(engine::World& world, engine::Transform& canvas, LevelUpController* levelBar,
                       std::shared_ptr<const RunContext> run) {
    engine::GameObject& cover = hud_widgets::Cover(world, "WhiteBoom", canvas);
    engine::Image& white = cover.AddComponent<engine::Image>();
    // Alpha 0 keeps the cover invisible until the flash runs. It spans the whole canvas, so as a
    // raycast target it would catch presses meant for what lies beneath.
    white.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    white.SetRaycastTarget(false);
    TransitionScreen& flash = cover.AddComponent<TransitionScreen>();
    flash.SetImage(white);
    flash.SetTransitionDuration(kFlashFadeSeconds);

    engine::GameObject& object = world.CreateGameObject("DroppableRepartisationController");
    object.SetActive(false);
    DroppableRepartisationController::SceneObjects scene;
    scene.droppableSO = Load<DroppableRepartisationSystemSO>(world.Assets());
    scene.levelUpController.Reset(levelBar);
    scene.levelUpStats = Load<LevelUpSO>(world.Assets());
    scene.whiteBoom = flash;
    scene.xpConfig = Load<ExperienceValuesConfigurationSo>(world.Assets());
    DroppableRepartisationController& bursts = object.AddComponent<DroppableRepartisationController>();
    bursts.SetSceneObjects(std::move(scene));
    bursts.SetRunContext(std::move(run));
    object.SetActive(true);
}

namespace {

// The function runs for each cell made from the template, so it captures nothing and takes the
// world from the new root.
engine::Prefab LuckyTrainCellTemplate() {
    return engine::Prefab("LuckyTrainCell", [](engine::GameObject& root) {
        engine::World& world = root.GetWorld();
        constexpr float kSize = LuckyTrainScreenControl::CellSize;
        engine::EnsureRectTransform(root).SetSizeDelta({kSize, kSize});
        engine::Transform& parent = root.GetTransform();
        // Made first, and 1.1 times the cell's size, so that a rim of a twentieth of the cell
        // shows on each side of the rarity frame. It stays hidden until AnimateWinCell switches it
        // on.
        engine::GameObject& win = Hidden(
            hud_widgets::Picture(world, "WinFrame", parent, {{0.5f, 0.5f}, {}, {kSize * 1.1f, kSize * 1.1f}},
                                 {1.0f, 0.85f, 0.25f, 1.0f})
                .GetGameObject());
        engine::Image& frame =
            hud_widgets::Picture(world, "Rarity", parent, {{0.5f, 0.5f}, {}, {kSize, kSize}},
                                 ui_palette::kWhite, "AugmentSquareCommon");
        engine::Image& icon = hud_widgets::Picture(
            world, "Icon", parent, {{0.5f, 0.5f}, {0.0f, 12.0f}, {kSize * 0.6f, kSize * 0.6f}},
            ui_palette::kWhite);
        engine::Text& level = hud_widgets::Label(world, "Level", parent,
                                                 {{0.5f, 0.0f}, {0.0f, 22.0f}, {kSize, 40.0f}}, "", 30.0f);
        root.AddComponent<LuckyTrainAugmentVisualCell>().SetParts(icon, frame, level, win);
    });
}

} // namespace

// The control sits on the holder, which ends up active, while the screen inside it starts hidden.
// The control can thus be active with the reel closed, which a single shared object would not
// allow.
LuckyTrainScreenControl& BuildLuckyTrainScreen(engine::World& world, engine::Transform& canvas) {
    engine::GameObject& holder = hud_widgets::Cover(world, "LuckyTrainScreenControl", canvas);
    holder.SetActive(false);
    engine::GameObject& screen = Hidden(hud_widgets::Cover(world, "LuckyTrainScreen", holder.GetTransform()));
    engine::Transform& root = screen.GetTransform();
    engine::EnsureRectTransform(
        hud_widgets::Picture(world, "LuckyTrainShade", root, {}, kLuckyCaseShade).GetGameObject())
        .StretchToParent();
    hud_widgets::Label(world, "LuckyTrainTitle", root, {{0.5f, 0.5f}, {0.0f, 420.0f}, {900.0f, 90.0f}},
                       "Lucky train!", 72.0f);
    engine::Image& box =
        hud_widgets::Picture(world, "LuckyTrainBox", root, {{0.5f, 0.5f}, {0.0f, 250.0f}, {150.0f, 120.0f}},
                             ui_palette::kWhite, "LuckyCase");
    engine::GameObject& window =
        hud_widgets::Group(world, "LuckyTrainWindow", root, {{0.5f, 0.5f}, {}, {1080.0f, 240.0f}});
    // Clips the strip to the 1080 x 240 window, so cells beyond its edges are not drawn.
    window.AddComponent<engine::RectMask2D>();
    // Anchored to the window's left edge and shifted by the control's own DefaultRectOffset, so
    // the start position here cannot drift from the constant the control declares.
    engine::GameObject& strip = hud_widgets::Group(
        world, "LuckyTrainStrip", window.GetTransform(),
        {{0.0f, 0.5f}, {LuckyTrainScreenControl::DefaultRectOffset, 0.0f}, {200.0f, 200.0f}});
    hud_widgets::Picture(world, "LuckyTrainPointer", root, {{0.5f, 0.5f}, {0.0f, -140.0f}, {40.0f, 40.0f}},
                         {1.0f, 0.85f, 0.25f, 1.0f});
    engine::Button& spin = hud_widgets::PushButton(world, "ActivateLuckyTrainButton", root,
                                                   {{0.5f, 0.5f}, {0.0f, -330.0f}, {460.0f, 130.0f}},
                                                   ui_palette::kButton, "Spin", [] {});
    // A child of the box, so the sparkles follow it when it moves.
    engine::GameObject& sparkles = world.CreateGameObject("LuckyCaseSparkles", &box.GetTransform());
    engine::ParticleSystem& particles = sparkles.AddComponent<engine::ParticleSystem>();
    particles.SetLoop(true);
    particles.SetEmissionRate(8.0f);

    LuckyTrainScreenControl& control = holder.AddComponent<LuckyTrainScreenControl>();
    LuckyTrainScreenControl::Parts parts;
    parts.onLuckyTrainStart = std::make_shared<IntEventChannelSO>();
    parts.cellTemplate = LuckyTrainCellTemplate();
    parts.screenActivationAnimator = UnscaledAnimator(screen);
    parts.luckyCaseAnimator = box.GetGameObject().AddComponent<engine::Animator>();
    parts.luckyTrainParticle = particles;
    parts.visualCellsParent = engine::EnsureRectTransform(strip);
    parts.activateButton = spin;
    control.SetParts(std::move(parts));
    holder.SetActive(true);
    return control;
}

} // namespace vexium
