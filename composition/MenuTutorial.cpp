#include "composition/MenuTutorial.h"

#include "core/scenes/SceneType.h"
#include "core/ui/HudWidgets.h"
#include "core/ui/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQueries.h"
#include "menus/tutorial/MenuTutorialTexts.h"
#include "menus/tutorial/TutorialPhaseFourStageOne.h"
#include "menus/tutorial/TutorialPhaseFourStageTwo.h"
#include "menus/tutorial/TutorialPhaseThreeStageOne.h"
#include "menus/tutorial/TutorialPhaseThreeStageTwo.h"
#include "menus/tutorial/TutorialPhaseTwoStageOne.h"
#include "menus/tutorial/TutorialPhaseTwoStageTwo.h"
#include "tutorial/TutorialMenuActivator.h"
#include "tutorial/TutorialStagesController.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vexium {

namespace {

namespace widgets = hud_widgets;
namespace menu_steps = controllers::tutorial::stages::menu;

// Over the pages, the header, the bottom bar and the weaponry's slot picker (up to 620), below every
// popup (from 700), so a popup the taught action opens (the box opening, the unlock notices, the
// reward popup) shows over the shadow; what a step asks the player to press is lifted to 4100.
constexpr int kTutorialSortingOrder = 650;
constexpr engine::Vector2 kTutorialReferenceResolution{1080.0f, 1920.0f};
// The header's band (its counters stay readable) and the bottom bar, in canvas units.
constexpr float kTutorialHeaderHeight = 230.0f;
constexpr float kTutorialBarHeight = 230.0f;
constexpr float kTutorialBarButtonWidth = 1080.0f / 5.0f;
constexpr float kTutorialShadowAlpha = 0.65f;

constexpr engine::Vector2 kHintPointerSize{100.0f, 100.0f};
constexpr engine::Vector2 kHintSize{620.0f, 115.0f};
constexpr float kHintPadding = 12.0f;
constexpr float kHintFontSize = 36.0f;

// Where a hint stands: its pointer and its text box, each placed from the same anchor of the screen
// (the element's pivot is the anchor point). Without a pointer the screen marks the element itself.
struct TutorialHintPlace {
    engine::Vector2 anchor;
    std::optional<engine::Vector2> pointer;
    engine::Vector2 text;
};

// A hint at a bar button: the pointer just above the button and the text beside it, at the same
// height, so it stays below the home page's Play button.
TutorialHintPlace TutorialBarButtonHint(int buttonIndex) {
    const float centre = kTutorialBarButtonWidth * (static_cast<float>(buttonIndex) + 0.5f);
    const float pointerLeft = centre - kHintPointerSize.x * 0.5f;
    const bool textOnTheRight = centre < 540.0f;
    const float textLeft =
        textOnTheRight ? pointerLeft + kHintPointerSize.x + 10.0f : pointerLeft - 10.0f - kHintSize.x;
    return {{0.0f, 0.0f},
            engine::Vector2{pointerLeft, kTutorialBarHeight + 10.0f},
            {textLeft, kTutorialBarHeight + 5.0f}};
}

// The shadow over the menu below its header; the header's counters stay readable and what the hint
// points at is lifted over it.
engine::GameObject& BuildTutorialShadow(engine::World& world, const char* name, engine::Transform& parent) {
    engine::GameObject& shadow = widgets::Cover(world, name, parent);
    engine::RectTransform& rect = engine::EnsureRectTransform(shadow);
    rect.SetOffsetMax({0.0f, -kTutorialHeaderHeight});
    // It takes the presses that miss the lifted element.
    shadow.AddComponent<engine::Image>().SetColor(ui_palette::kShade.WithAlpha(kTutorialShadowAlpha));
    shadow.SetActive(false);
    return shadow;
}

engine::GameObject& BuildTutorialHint(engine::World& world, const std::string& name,
                                      engine::Transform& parent, const TutorialHintPlace& place,
                                      const std::string& text) {
    engine::GameObject& holder = widgets::Cover(world, name, parent);
    if (place.pointer) {
        widgets::Picture(world, name + "Pointer", holder.GetTransform(),
                         {place.anchor, *place.pointer, kHintPointerSize}, ui_palette::kWhite, "TutorialHand")
            .SetRaycastTarget(false);
    }
    engine::Image& box =
        widgets::Picture(world, name + "Box", holder.GetTransform(), {place.anchor, place.text, kHintSize},
                         ui_palette::kTooltipBackground);
    box.SetRaycastTarget(false);
    engine::Text& label =
        widgets::Label(world, name + "Text", box.GetGameObject().GetTransform(),
                       {{0.5f, 0.5f}, {}, {kHintSize.x - 2.0f * kHintPadding, kHintSize.y - kHintPadding}},
                       text, kHintFontSize);
    label.SetRaycastTarget(false);
    holder.SetActive(false);
    return holder;
}

// One step's object with its shadow and hint, hidden until the set shows it.
template <class Stage>
Stage& BuildTutorialStep(engine::World& world, engine::Transform& parent, const GameAssets& assets,
                         const char* name, int stage, int subStage, const TutorialHintPlace& place,
                         const std::string& text) {
    engine::GameObject& object = widgets::Cover(world, name, parent);
    object.SetActive(false);
    Stage& step = object.AddComponent<Stage>();
    step.SetStep(stage, subStage);
    step.SetTutorialEvent(assets.tutorialTriggerEvent);
    engine::GameObject& shadow = BuildTutorialShadow(world, "Shadow", object.GetTransform());
    if constexpr (requires { step.SetWholeShadow(shadow); }) {
        step.SetWholeShadow(shadow);
    } else {
        step.SetShadow(shadow);
    }
    step.SetHolder(BuildTutorialHint(world, "Hint", object.GetTransform(), place, text));
    return step;
}

} // namespace

void BuildMenuTutorial(engine::World& world, const GameAssets& assets, engine::Transform& parent) {
    engine::GameObject& stagesObject = engine::CreateUiObject(world, "TutorialStages", &parent);
    stagesObject.SetActive(false);
    stagesObject.AddComponent<engine::Canvas>().SetSortingOrder(kTutorialSortingOrder);
    engine::CanvasScaler& scaler = stagesObject.AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution(kTutorialReferenceResolution);
    scaler.SetMatchMode(engine::ScreenMatchMode::Expand);
    TutorialStagesController& stages = stagesObject.AddComponent<TutorialStagesController>();

    const menu_steps::MenuTutorialTexts texts = menu_steps::MenuTutorialTexts::Load(world.Assets());
    engine::Transform& into = stagesObject.GetTransform();
    // In-page hints stand over the page's title band. The lab box's pointer stands beside its key
    // button; the DoubleWeapon augment and the first perk, which move with their grid and tree, are
    // marked by their own pages' hands.
    const TutorialHintPlace labBox{{0.5f, 0.5f}, engine::Vector2{-482.0f, 60.0f}, {0.0f, 500.0f}};
    const TutorialHintPlace doubleWeapon{{0.5f, 0.5f}, std::nullopt, {0.0f, 500.0f}};
    const TutorialHintPlace firstPerk{{0.5f, 0.5f}, std::nullopt, {0.0f, 500.0f}};

    auto& storeStep = BuildTutorialStep<menu_steps::stage_two::TutorialPhaseThreeStageOne>(
        world, into, assets, "TutorialPhaseThreeStageOne", 2, 1, TutorialBarButtonHint(0), texts.storeHint);
    auto& labBoxStep = BuildTutorialStep<menu_steps::stage_two::TutorialPhaseThreeStageTwo>(
        world, into, assets, "TutorialPhaseThreeStageTwo", 2, 2, labBox, texts.labBoxHint);
    auto& weaponryStep = BuildTutorialStep<menu_steps::stage_three::TutorialPhaseTwoStageOne>(
        world, into, assets, "TutorialPhaseTwoStageOne", 3, 1, TutorialBarButtonHint(1), texts.weaponryHint);
    auto& equipStep = BuildTutorialStep<menu_steps::stage_three::TutorialPhaseTwoStageTwo>(
        world, into, assets, "TutorialPhaseTwoStageTwo", 3, 2, doubleWeapon, texts.doubleWeaponHint);
    auto& evolveStep = BuildTutorialStep<menu_steps::stage_four::TutorialPhaseFourStageOne>(
        world, into, assets, "TutorialPhaseFourStageOne", 4, 1, TutorialBarButtonHint(3), texts.evolveHint);
    auto& perkStep = BuildTutorialStep<menu_steps::stage_four::TutorialPhaseFourStageTwo>(
        world, into, assets, "TutorialPhaseFourStageTwo", 4, 2, firstPerk, texts.firstPerkHint);

    using Stages = std::vector<engine::Ref<TutorialStageBase>>;
    TutorialStagesController::StagesByNumber byNumber;
    byNumber.Add(
        2, Stages{engine::Ref<TutorialStageBase>(storeStep), engine::Ref<TutorialStageBase>(labBoxStep)});
    byNumber.Add(
        3, Stages{engine::Ref<TutorialStageBase>(weaponryStep), engine::Ref<TutorialStageBase>(equipStep)});
    byNumber.Add(
        4, Stages{engine::Ref<TutorialStageBase>(evolveStep), engine::Ref<TutorialStageBase>(perkStep)});
    stages.SetTutorialStages(std::move(byNumber));

    // Set up before it is enabled, since enabling looks at the active scene at once.
    engine::GameObject& activatorObject = world.CreateGameObject("TutorialMenuActivator", &parent);
    activatorObject.SetActive(false);
    TutorialMenuActivator& activator = activatorObject.AddComponent<TutorialMenuActivator>();
    activator.SetTutorialStagesController(stages);
    if (assets.sceneContainer != nullptr && assets.sceneContainer->ContainsKey(SceneType::Menu)) {
        activator.SetAttachedActiveScene((*assets.sceneContainer)[SceneType::Menu]);
    }
    activatorObject.SetActive(true);
}

} // namespace vexium
