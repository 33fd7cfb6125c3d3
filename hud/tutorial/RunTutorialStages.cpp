/*
 * Builds the objects of the first run's three tutorial steps in code and wires them together. The
 * settings are loaded once, then each step gets a hidden object, its stage component, its step
 * number and the data or channels it works with. The finished steps go back to the caller as an
 * ordered list under stage 1; nothing is activated here.
 */
#include "hud/tutorial/RunTutorialStages.h"

#include "core/ui/HudWidgets.h"
#include "core/ui/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "hud/tutorial/RunTutorialSettings.h"
#include "hud/tutorial/TutorialPhaseOneStageOne.h"
#include "hud/tutorial/TutorialPhaseOneStageThree.h"
#include "hud/tutorial/TutorialPhaseOneStageTwo.h"

#include <vector>

namespace vexium {

namespace {

// The message sits between the hero (mid-screen) and the joystick's resting place, so neither the
// hero nor the counters of the top band are covered while the game stands still under it.
constexpr hud_widgets::Place kMessagePlace{{0.5f, 0.0f}, {0.0f, 380.0f}, {940.0f, 380.0f}};
// The text's 190 and the button's 110, with their two insets of 30, take 360 of the panel's 380
// height, so a taller text area needs a taller panel.
constexpr hud_widgets::Place kMessageTextPlace{{0.5f, 1.0f}, {0.0f, -30.0f}, {860.0f, 190.0f}};
constexpr hud_widgets::Place kConfirmPlace{{0.5f, 0.0f}, {0.0f, 30.0f}, {420.0f, 110.0f}};
constexpr float kMessageFontSize = 38.0f;

// The object is switched off before the caller adds its stage component, so no step is live merely
// because it was built.
engine::GameObject& StageObject(engine::World& world, const char* name, engine::Transform& parent) {
    engine::GameObject& object = hud_widgets::Cover(world, name, parent);
    object.SetActive(false);
    return object;
}

engine::GameObject& BuildMessage(engine::World& world, engine::Transform& parent,
                                 const RunTutorialSettings& settings, TutorialPhaseOneStageOne& stage) {
    engine::GameObject& message = hud_widgets::Group(world, "TutorialMessage", parent, kMessagePlace);
    // Stays hidden until the first stage's ActivateStage shows it; that stage also hides it again
    // on finishing or being deactivated.
    message.SetActive(false);
    engine::EnsureRectTransform(hud_widgets::Picture(world, "MessageBackdrop", message.GetTransform(), {},
                                                     ui_palette::kTooltipBackground)
                                    .GetGameObject())
        .StretchToParent();
    hud_widgets::Label(world, "MessageText", message.GetTransform(), kMessageTextPlace, settings.message,
                       kMessageFontSize);
    hud_widgets::PushButton(world, "TutorialConfirmButton", message.GetTransform(), kConfirmPlace,
                            ui_palette::kButton, settings.confirmCaption,
                            [target = engine::Ref<TutorialPhaseOneStageOne>(stage)] {
                                if (TutorialPhaseOneStageOne* const live = target.Get()) {
                                    live->FinishStage();
                                }
                            });
    return message;
}

} // namespace

TutorialStagesController::StagesByNumber
BuildRunTutorialStages(engine::World& world, engine::Transform& parent, const RunTutorialChannels& channels) {
    const RunTutorialSettings settings = RunTutorialSettings::Load(world.Assets());

    engine::GameObject& first = StageObject(world, "TutorialPhaseOneStageOne", parent);
    TutorialPhaseOneStageOne& message = first.AddComponent<TutorialPhaseOneStageOne>();
    message.SetStep(1, 1);
    // The stage component has to exist before its panel, since the confirm button is bound to it;
    // the panel is then handed back to the stage.
    message.SetTutorialMessage(BuildMessage(world, first.GetTransform(), settings, message));

    engine::GameObject& second = StageObject(world, "TutorialPhaseOneStageTwo", parent);
    TutorialPhaseOneStageTwo& enemies = second.AddComponent<TutorialPhaseOneStageTwo>();
    enemies.SetStep(1, 2);
    enemies.SetConfig(settings.phaseOneStageTwo);

    engine::GameObject& third = StageObject(world, "TutorialPhaseOneStageThree", parent);
    TutorialPhaseOneStageThree& levelUp = third.AddComponent<TutorialPhaseOneStageThree>();
    levelUp.SetStep(1, 3);
    levelUp.SetChannels(channels.levelUpEvent, channels.startTutorialEvent);

    TutorialStagesController::StagesByNumber stages;
    // The key 1 and the order of this list repeat the pairs given to SetStep: (1, 1), (1, 2) and
    // (1, 3). Moving or inserting a step means changing both.
    stages.Add(1, std::vector<engine::Ref<TutorialStageBase>>{engine::Ref<TutorialStageBase>(message),
                                                              engine::Ref<TutorialStageBase>(enemies),
                                                              engine::Ref<TutorialStageBase>(levelUp)});
    return stages;
}

} // namespace vexium
