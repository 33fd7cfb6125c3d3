/*
 * Builds the whole gameplay canvas in code: floating texts, tutorial steps, the live HUD with its
 * pause and end screens, and the joystick. Each Build helper creates one part's objects and
 * records references to them in a SceneObjects struct, which is then moved into the component that
 * drives that part. Buttons reach their screens through Calling, so the screen components are
 * added before the helpers that bind to them. Children are created from back to front, and the
 * canvas is activated only when every component has its references. The order of the calls in
 * BuildGameplayHud therefore matters.
 */
#include "hud/GameplayHud.h"
#include "hud/HudSettings.h"

#include "core/scenes/SceneType.h"
#include "core/ui/HudWidgets.h"
#include "core/ui/UiPalette.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/OnScreenStick.h"
#include "engine/persist/JsonValue.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQueries.h"
#include "hud/EndGameUI.h"
#include "hud/GameplayUI.h"
#include "hud/HeroLowHP.h"
#include "hud/Joystick.h"
#include "hud/PauseUI.h"
#include "hud/WorldTextControl.h"
#include "hud/tutorial/RunTutorialStages.h"
#include "popups/PiggyBankGameplay.h"
#include "popups/RewardIconTemplate.h"
#include "rewards/TooltipWidgets.h"
#include "tutorial/TutorialStagesController.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace vexium {

namespace {

using hud_widgets::Place;

// The sizes and offsets in this file are written in units of this portrait resolution, which is
// handed to the canvas scaler.
constexpr engine::Vector2 kReferenceResolution{1080.0f, 1920.0f};
constexpr int kHudSortingOrder = 10;

// The dimming layer behind the pause menu, the exit prompt and the end screen, 65 percent opaque
// so that the run still shows through.
constexpr engine::Color kHudShade = ui_palette::kShade.WithAlpha(0.65f);

// Reads the settings from the world's assets on each call; the builder needs the value once and
// passes it on through the UI's scene objects.
int TreasureHunterReviveSeconds(const engine::World& world) {
    return HudSettings::Load(world.Assets()).treasureHunterReviveSeconds;
}

// Lets a freshly created picture be used directly as the parent of further widgets.
engine::Transform& TransformOf(engine::Component& component) {
    return component.GetTransform();
}

// Returns the object it was given, so a creation call can be wrapped in it and the result still be
// bound to a reference.
engine::GameObject& Hidden(engine::GameObject& object) {
    object.SetActive(false);
    return object;
}

// A button action that calls a method of a screen while the screen exists.
template <class Screen, class... Args>
std::function<void()> Calling(Screen& screen, void (Screen::*method)(Args...), Args... args) {
    // The arguments are copied into the closure because the click comes long after this call has
    // returned, and the screen is looked up at each click. Args is deduced from the method and
    // from the arguments, so both must agree exactly: a bool parameter needs a bool, not an int.
    return [target = engine::Ref<Screen>(screen), method, args...] {
        if (Screen* const live = target.Get()) {
            (live->*method)(args...);
        }
    };
}

// Red edges round the run's view (under the top band) while the hero's health is low.
void BuildLowHpWarning(engine::World& world, engine::Transform& hud) {
    // The component sits on this outer object while the edges hang under an inner one, so hiding
    // the images does not deactivate the component that has to show them again.
    engine::GameObject& warning = hud_widgets::Cover(world, "LowHpWarning", hud);
    // Pulls the top edge down by the band's height, so the upper strip begins below the counters
    // instead of behind them.
    engine::EnsureRectTransform(warning).SetOffsetMax({0.0f, -hud_widgets::kTopBandHeight});
    engine::GameObject& images = hud_widgets::Cover(world, "LowHpImages", warning.GetTransform());
    // The picture's own look is see-through; the fades move the images' alpha between 0 and 1.
    constexpr float kEdge = 60.0f;
    std::vector<engine::Ref<engine::Image>> edges;
    // Each strip is stretched along its side by its anchors and has a size only across it. The
    // left one runs from anchor (0, 0) to (0, 1): full height from the anchors, 60 units wide from
    // the size.
    const struct {
        const char* name;
        engine::Vector2 min;
        engine::Vector2 max;
        engine::Vector2 size;
    } sides[] = {
        {"LowHpTop", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, kEdge}},
        {"LowHpBottom", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, kEdge}},
        {"LowHpLeft", {0.0f, 0.0f}, {0.0f, 1.0f}, {kEdge, 0.0f}},
        {"LowHpRight", {1.0f, 0.0f}, {1.0f, 1.0f}, {kEdge, 0.0f}},
    };
    for (const auto& side : sides) {
        engine::GameObject& edge = engine::CreateUiObject(world, side.name, &images.GetTransform());
        engine::RectTransform& rect = engine::EnsureRectTransform(edge);
        rect.SetAnchors(side.min, side.max);
        // The pivot is the midpoint of the anchors, which puts it on the screen's edge, so the
        // thickness extends inwards. For the top strip that is (0.5, 1); a centred pivot would
        // push half of it out of view.
        rect.SetPivot({(side.min.x + side.max.x) * 0.5f, (side.min.y + side.max.y) * 0.5f});
        rect.SetSizeDelta(side.size);
        engine::Image& image = edge.AddComponent<engine::Image>();
        image.SetSpriteId("LowHpEdge");
        // The strips lie over the run's view and must not catch presses meant for what is beneath.
        image.SetRaycastTarget(false);
        edges.emplace_back(image);
    }
    images.SetActive(false);
    warning.AddComponent<HeroLowHP>().SetParts(images, std::move(edges));
}

// Creates the counters and stores the ones that change during a run in ui, which the caller later
// moves into GameplayUI. The band comes first so that the counters are drawn on top of it.
void BuildTopBar(engine::World& world, engine::Transform& hud, GameplayUI::SceneObjects& ui, PauseUI& pause) {
    // The band behind the counters: the run shows dimly through it, and nothing of the run (its
    // figures, floating texts, arrows, alerts) is drawn over what it holds.
    engine::GameObject& band = engine::CreateUiObject(world, "TopBand", &hud);
    engine::RectTransform& bandRect = engine::EnsureRectTransform(band);
    bandRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    bandRect.SetPivot({0.5f, 1.0f});
    // With the anchors spanning the full width, a width of 0 means exactly as wide as the parent;
    // only the height is a real size.
    bandRect.SetSizeDelta({0.0f, hud_widgets::kTopBandHeight});
    engine::Image& bandImage = band.AddComponent<engine::Image>();
    bandImage.SetColor(ui_palette::kBand);
    bandImage.SetRaycastTarget(false);
    // In the band: the kills over the coins on the left, the wave in the middle and the pause button on
    // the right, and under them all the level bar (or a boss's bar), from 225 units down.
    hud_widgets::Picture(world, "KillsIcon", hud, {{0.0f, 1.0f}, {40.0f, -35.0f}, {80.0f, 80.0f}},
                         {0.9f, 0.3f, 0.3f, 1.0f}, "KillsIcon");
    ui.killsText =
        hud_widgets::Label(world, "KillsText", hud, {{0.0f, 1.0f}, {140.0f, -35.0f}, {320.0f, 80.0f}}, "0",
                           60.0f, engine::TextAlignment::MiddleLeft);
    hud_widgets::Picture(world, "CoinsIcon", hud, {{0.0f, 1.0f}, {40.0f, -125.0f}, {80.0f, 80.0f}},
                         ui_palette::kGold, "Coin");
    ui.coinsText =
        hud_widgets::Label(world, "CoinsText", hud, {{0.0f, 1.0f}, {140.0f, -125.0f}, {320.0f, 80.0f}}, "0",
                           60.0f, engine::TextAlignment::MiddleLeft);

    // The wave display and the timer below occupy the same rectangle, so only one of them should
    // be visible at a time. The timer starts hidden, which makes the wave display the default.
    engine::GameObject& wave =
        hud_widgets::Group(world, "WaveObject", hud, {{0.5f, 1.0f}, {0.0f, -30.0f}, {420.0f, 150.0f}});
    hud_widgets::Label(world, "WaveCaption", wave.GetTransform(), {{0.5f, 1.0f}, {}, {420.0f, 60.0f}}, "Wave",
                       44.0f);
    ui.waveText = hud_widgets::Label(world, "WaveText", wave.GetTransform(),
                                     {{0.5f, 0.0f}, {}, {420.0f, 90.0f}}, "", 72.0f);
    ui.waveObject = wave;

    engine::GameObject& timer = Hidden(
        hud_widgets::Group(world, "TimerObject", hud, {{0.5f, 1.0f}, {0.0f, -30.0f}, {420.0f, 150.0f}}));
    hud_widgets::Label(world, "TimerCaption", timer.GetTransform(), {{0.5f, 1.0f}, {}, {420.0f, 60.0f}},
                       "Time left", 44.0f);
    ui.timerText = hud_widgets::Label(world, "TimerText", timer.GetTransform(),
                                      {{0.5f, 0.0f}, {}, {420.0f, 90.0f}}, "03:00", 80.0f);
    ui.timerObject = timer;

    // The button lives in the HUD next to the component it calls, and only opens the menu that
    // BuildPauseMenu creates afterwards.
    hud_widgets::PushButton(world, "PauseButton", hud, {{1.0f, 1.0f}, {-40.0f, -40.0f}, {130.0f, 130.0f}},
                            ui_palette::kQuietButton, "II", Calling(pause, &PauseUI::PauseGame));
}

// Builds the menu with its switches, the gains area and the exit prompt, all beneath one hidden
// cover. Hiding that cover hides the prompt as well.
void BuildPauseMenu(engine::World& world, engine::Transform& hud, PauseUI& pause,
                    GameplayUI::SceneObjects& ui) {
    PauseUI::SceneObjects objects;
    engine::GameObject& menu = Hidden(hud_widgets::Cover(world, "PauseMenu", hud));
    objects.pauseMenu = menu;
    // Both PauseUI and GameplayUI hold the same menu object, so either of them sees its current
    // state.
    ui.pauseMenu = menu;
    engine::Transform& root = menu.GetTransform();
    // The picture gets an empty place because StretchToParent sets its rectangle right after; the
    // other shades and full-size panels are made the same way.
    engine::EnsureRectTransform(
        hud_widgets::Picture(world, "PauseShade", root, {}, kHudShade).GetGameObject())
        .StretchToParent();
    engine::Transform& panel = TransformOf(hud_widgets::Picture(
        world, "PausePanel", root, {{0.5f, 0.5f}, {}, {840.0f, 1180.0f}}, ui_palette::kPanel));
    hud_widgets::Label(world, "PauseTitle", panel, {{0.5f, 1.0f}, {0.0f, -40.0f}, {700.0f, 110.0f}}, "Paused",
                       84.0f);

    // Builds one switch and returns its face together with its icon pair, so that std::tie can
    // fill both fields from a single call. The face starts on entry 0 of the pair. It captures by
    // reference, which holds because it is used only inside this function.
    const auto toggle = [&](const char* name, float x, const char* caption, PauseUI::SpritePair sprites,
                            void (PauseUI::*method)()) {
        engine::Button& button =
            hud_widgets::PushButton(world, name, panel, {{0.5f, 1.0f}, {x, -210.0f}, {200.0f, 200.0f}},
                                    ui_palette::kWhite, "", Calling(pause, method));
        hud_widgets::Label(world, std::string(name) + "Caption", panel,
                           {{0.5f, 1.0f}, {x, -420.0f}, {240.0f, 60.0f}}, caption, 40.0f);
        // PushButton has to put an Image on the button's own object, since the face is used
        // without a null check.
        engine::Image* const face = button.GetGameObject().GetComponent<engine::Image>();
        face->SetSpriteId(sprites[0]);
        return std::make_pair(engine::Ref<engine::Image>(face), sprites);
    };
    std::tie(objects.sfxImage, objects.sfxSprite) =
        toggle("SfxButton", -260.0f, "Sounds", {"SoundOn", "SoundOff"}, &PauseUI::ToggleSfx);
    std::tie(objects.musicImage, objects.musicSprite) =
        toggle("MusicButton", 0.0f, "Music", {"MusicOn", "MusicOff"}, &PauseUI::ToggleMusic);
    // The vibration flag is true while vibration is off: entry 0 is the "off" icon.
    std::tie(objects.vibrateImage, objects.vibrateSprite) = toggle(
        "VibrationButton", 260.0f, "Vibration", {"VibrationOff", "VibrationOn"}, &PauseUI::ToggleVibration);

    hud_widgets::PushButton(world, "ContinueGameButton", panel,
                            {{0.5f, 0.0f}, {0.0f, 330.0f}, {600.0f, 140.0f}}, ui_palette::kButton, "Continue",
                            Calling(pause, &PauseUI::ContinueGame));
    // This button only opens the prompt; the run is given up from the prompt's own button.
    objects.giveUpButton = hud_widgets::PushButton(
                               world, "GiveUpButton", panel, {{0.5f, 0.0f}, {0.0f, 140.0f}, {600.0f, 140.0f}},
                               ui_palette::kWarnButton, "Give up", Calling(pause, &PauseUI::OpenExitPrompt))
                               .GetGameObject();
    // The run's gains: their list fills "Gains" with entries that share the tooltip, which stands
    // over the rest of the panel.
    hud_widgets::Group(world, "Gains", panel, {{0.5f, 1.0f}, {0.0f, -480.0f}, {760.0f, 230.0f}});
    BuildAugmentOrFatalityTooltip(world, panel);

    // The prompt is a child of the menu's root rather than of the panel, and is created after it,
    // so its shade covers the entire menu including the tooltip.
    engine::GameObject& prompt = Hidden(hud_widgets::Cover(world, "ExitPrompt", root));
    engine::Transform& promptRoot = prompt.GetTransform();
    engine::EnsureRectTransform(
        hud_widgets::Picture(world, "ExitPromptShade", promptRoot, {}, kHudShade).GetGameObject())
        .StretchToParent();
    engine::Transform& promptPanel = TransformOf(hud_widgets::Picture(
        world, "ExitPromptPanel", promptRoot, {{0.5f, 0.5f}, {}, {800.0f, 560.0f}}, ui_palette::kPanel));
    hud_widgets::Label(world, "ExitPromptText", promptPanel, {{0.5f, 1.0f}, {0.0f, -50.0f}, {720.0f, 220.0f}},
                       "Give up this run?<br>What it has gained is lost.", 52.0f);
    // Both answers go to the same method, told apart by the bound flag: true gives up, false goes
    // back to the game.
    hud_widgets::PushButton(world, "ExitYesButton", promptPanel,
                            {{0.5f, 0.0f}, {-190.0f, 60.0f}, {320.0f, 140.0f}}, ui_palette::kWarnButton,
                            "Give up", Calling(pause, &PauseUI::GiveUp, true));
    hud_widgets::PushButton(world, "ExitNoButton", promptPanel,
                            {{0.5f, 0.0f}, {190.0f, 60.0f}, {320.0f, 140.0f}}, ui_palette::kButton, "Play on",
                            Calling(pause, &PauseUI::GiveUp, false));
    objects.exitPrompt = prompt;
    // Handed over last, once every reference is filled in; the local struct must not be used after
    // the move.
    pause.SetSceneObjects(std::move(objects));
}

// Fills only the revive fields of objects. The caller passes the same struct on to BuildPlaque and
// gives it to EndGameUI when both are done.
void BuildReviveOffer(engine::World& world, engine::Transform& screen, EndGameUI& end,
                      EndGameUI::SceneObjects& objects) {
    engine::GameObject& offer =
        Hidden(hud_widgets::Group(world, "ReviveOffer", screen, {{0.5f, 0.5f}, {}, {860.0f, 1100.0f}}));
    objects.reviveObj = offer;
    engine::Transform& root = offer.GetTransform();
    engine::EnsureRectTransform(
        hud_widgets::Picture(world, "RevivePanel", root, {}, ui_palette::kPanel).GetGameObject())
        .StretchToParent();
    hud_widgets::Label(world, "ReviveTitle", root, {{0.5f, 1.0f}, {0.0f, -50.0f}, {760.0f, 120.0f}},
                       "Revive?", 90.0f);
    // The ring, the fill, the hole and the number share one centre and are stacked in this order.
    // The hole of 300 over a fill of 380 leaves a visible ring 40 units wide, with the number on
    // top.
    hud_widgets::Picture(world, "CountDownRing", root, {{0.5f, 0.5f}, {0.0f, 110.0f}, {380.0f, 380.0f}},
                         ui_palette::kWhite, "CountDownRing");
    engine::Image& fill =
        hud_widgets::Picture(world, "CountDownImage", root, {{0.5f, 0.5f}, {0.0f, 110.0f}, {380.0f, 380.0f}},
                             {0.3f, 0.85f, 0.45f, 1.0f}, "CountDownFill");
    // The countdown changes the picture through its fill amount alone, so it has to be a filled
    // image; its size stays the same throughout.
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::ImageFillMethod::Radial360);
    fill.SetFillOrigin(2);
    objects.countDownImage = fill;
    hud_widgets::Picture(world, "CountDownHole", root, {{0.5f, 0.5f}, {0.0f, 110.0f}, {300.0f, 300.0f}},
                         ui_palette::kWhite, "CountDownHole");
    objects.countDownText = hud_widgets::Label(
        world, "CountDownText", root, {{0.5f, 0.5f}, {0.0f, 110.0f}, {300.0f, 200.0f}}, "10", 150.0f);
    // The object is kept, not just the button, because EndGameUI switches it on again with each
    // offer.
    objects.reviveByAdButton =
        hud_widgets::PushButton(world, "ReviveByAdButton", root,
                                {{0.5f, 0.0f}, {0.0f, 230.0f}, {640.0f, 150.0f}}, ui_palette::kAdButton,
                                "Revive (watch an ad)", Calling(end, &EndGameUI::ReviveByAd))
            .GetGameObject();
    hud_widgets::PushButton(world, "NoReviveButton", root, {{0.5f, 0.0f}, {0.0f, 60.0f}, {640.0f, 120.0f}},
                            ui_palette::kQuietButton, "No, thanks", Calling(end, &EndGameUI::NoRevive));
}

// Stacks the plaque's blocks by fixed offsets from its top edge: header 30, kills 350, time 490,
// rewards 630, piggy bank 960. The kills block is 140 high and the time block follows directly at
// 490, so making a block taller means moving those below it.
void BuildPlaque(engine::World& world, engine::Transform& screen, EndGameUI& end,
                 EndGameUI::SceneObjects& objects) {
    engine::GameObject& plaque =
        Hidden(hud_widgets::Group(world, "EndPlaque", screen, {{0.5f, 0.5f}, {}, {960.0f, 1640.0f}}));
    objects.endPlaque = plaque;
    engine::Transform& root = plaque.GetTransform();
    engine::EnsureRectTransform(
        hud_widgets::Picture(world, "PlaquePanel", root, {}, ui_palette::kPanel).GetGameObject())
        .StretchToParent();

    // The blocks of the plaque start hidden, because the reveal switches them on one after
    // another.
    engine::GameObject& header =
        Hidden(hud_widgets::Group(world, "Header", root, {{0.5f, 1.0f}, {0.0f, -30.0f}, {900.0f, 300.0f}}));
    objects.header = header;
    objects.headerImage = hud_widgets::Picture(world, "HeaderImage", header.GetTransform(),
                                               {{0.5f, 1.0f}, {}, {700.0f, 170.0f}}, ui_palette::kWhite);
    objects.headerSprites = {"VictoryHeader", "DefeatHeader"};
    // The title has the same rectangle as the art and is created after it, so it is written across
    // the picture.
    objects.headerText = hud_widgets::Label(world, "HeaderText", header.GetTransform(),
                                            {{0.5f, 1.0f}, {}, {700.0f, 170.0f}}, "", 100.0f);
    objects.bestScoreText = hud_widgets::Label(world, "BestScoreText", header.GetTransform(),
                                               {{0.5f, 0.0f}, {}, {700.0f, 90.0f}}, "", 52.0f);

    // The win and lose blocks share one position, and the reveal shows just the one that fits the
    // result. Their texts differ: a win with 42 kills reads "42/42", a defeat reads "42".
    engine::GameObject& win =
        Hidden(hud_widgets::Group(world, "WinUI", root, {{0.5f, 1.0f}, {0.0f, -350.0f}, {900.0f, 140.0f}}));
    objects.winUI = win;
    hud_widgets::Label(world, "WinKillsCaption", win.GetTransform(),
                       {{0.0f, 0.5f}, {60.0f, 0.0f}, {400.0f, 100.0f}}, "Kills", 56.0f,
                       engine::TextAlignment::MiddleLeft);
    objects.scoreOutOffText = hud_widgets::Label(world, "ScoreOutOffText", win.GetTransform(),
                                                 {{1.0f, 0.5f}, {-60.0f, 0.0f}, {400.0f, 100.0f}}, "", 64.0f,
                                                 engine::TextAlignment::MiddleRight);
    engine::GameObject& lose =
        Hidden(hud_widgets::Group(world, "LoseUI", root, {{0.5f, 1.0f}, {0.0f, -350.0f}, {900.0f, 140.0f}}));
    objects.loseUI = lose;
    hud_widgets::Label(world, "LoseKillsCaption", lose.GetTransform(),
                       {{0.0f, 0.5f}, {60.0f, 0.0f}, {400.0f, 100.0f}}, "Kills", 56.0f,
                       engine::TextAlignment::MiddleLeft);
    objects.scoreText = hud_widgets::Label(world, "ScoreText", lose.GetTransform(),
                                           {{1.0f, 0.5f}, {-60.0f, 0.0f}, {400.0f, 100.0f}}, "", 64.0f,
                                           engine::TextAlignment::MiddleRight);

    engine::GameObject& time =
        Hidden(hud_widgets::Group(world, "TimeObj", root, {{0.5f, 1.0f}, {0.0f, -490.0f}, {900.0f, 120.0f}}));
    objects.timeObj = time;
    hud_widgets::Label(world, "TimeCaption", time.GetTransform(),
                       {{0.0f, 0.5f}, {60.0f, 0.0f}, {400.0f, 100.0f}}, "Time", 56.0f,
                       engine::TextAlignment::MiddleLeft);
    objects.timeText = hud_widgets::Label(world, "TimeText", time.GetTransform(),
                                          {{1.0f, 0.5f}, {-60.0f, 0.0f}, {400.0f, 100.0f}}, "", 64.0f,
                                          engine::TextAlignment::MiddleRight);

    engine::GameObject& rewards = Hidden(
        hud_widgets::Group(world, "RewardsObj", root, {{0.5f, 1.0f}, {0.0f, -630.0f}, {900.0f, 300.0f}}));
    objects.rewardsObj = rewards;
    hud_widgets::Label(world, "RewardsCaption", rewards.GetTransform(), {{0.5f, 1.0f}, {}, {600.0f, 70.0f}},
                       "Rewards", 52.0f);
    // The reward icons are placed relative to this object, and being inside the rewards block they
    // appear and disappear with it.
    objects.center = hud_widgets::Group(world, "Center", rewards.GetTransform(),
                                        {{0.5f, 0.0f}, {0.0f, 10.0f}, {150.0f, 190.0f}});
    // EndGameUI builds its icon pool from this template and the centre object when it wakes, so
    // both must be set by then.
    objects.rewardTemplate = RewardIconTemplate(RewardIconSets::Load(world.Assets()));

    engine::GameObject& piggy = Hidden(
        hud_widgets::Group(world, "PiggyBankPanel", root, {{0.5f, 1.0f}, {0.0f, -960.0f}, {900.0f, 300.0f}}));
    engine::Transform& piggyRoot = piggy.GetTransform();
    PiggyBankGameplay::Parts parts;
    // The component added further down sits on the same object that it receives as its panel, and
    // that object starts hidden.
    parts.panel = piggy;
    hud_widgets::Label(world, "PiggyCaption", piggyRoot, {{0.0f, 1.0f}, {15.0f, 0.0f}, {420.0f, 70.0f}},
                       "Piggy bank", 48.0f, engine::TextAlignment::MiddleLeft);
    parts.levelText = hud_widgets::Label(world, "PiggyLevelText", piggyRoot,
                                         {{1.0f, 1.0f}, {-15.0f, 0.0f}, {420.0f, 70.0f}}, "", 48.0f,
                                         engine::TextAlignment::MiddleRight);
    hud_widgets::Picture(world, "PiggyBar", piggyRoot,
                         {{0.5f, 0.5f}, {0.0f, 10.0f}, {PiggyBankGameplay::FillWidth, 60.0f}},
                         {0.25f, 0.27f, 0.32f, 1.0f});
    engine::Image& piggyFill =
        hud_widgets::Picture(world, "PiggyFill", piggyRoot,
                             {{0.5f, 0.5f}, {-PiggyBankGameplay::FillWidth * 0.5f, 10.0f}, {0.0f, 60.0f}},
                             {1.0f, 0.5f, 0.75f, 1.0f});
    // The fill starts with no width at the bar's left end, half a FillWidth left of the centre.
    // Its pivot on the left edge makes a growing width extend to the right; with a centred pivot
    // it would spread both ways and leave the bar.
    engine::RectTransform& fillRect = engine::EnsureRectTransform(piggyFill.GetGameObject());
    fillRect.SetPivot({0.0f, 0.5f});
    parts.fill = fillRect;
    parts.amountText = hud_widgets::Label(world, "PiggyAmountText", piggyRoot,
                                          {{0.5f, 0.5f}, {-120.0f, 10.0f}, {240.0f, 60.0f}}, "", 44.0f);
    parts.capText = hud_widgets::Label(world, "PiggyCapText", piggyRoot,
                                       {{0.5f, 0.5f}, {120.0f, 10.0f}, {240.0f, 60.0f}}, "", 44.0f);
    // Continues exactly like the plain button further down, except that the flag tells the
    // clearing of the run that the piggy bank was chosen.
    hud_widgets::PushButton(world, "PiggyButton", piggyRoot, {{0.5f, 0.0f}, {0.0f, 0.0f}, {560.0f, 90.0f}},
                            {0.85f, 0.4f, 0.65f, 1.0f}, "Open the piggy bank",
                            Calling(end, &EndGameUI::Continue, true));
    PiggyBankGameplay& piggyBank = piggy.AddComponent<PiggyBankGameplay>();
    piggyBank.SetParts(std::move(parts));
    objects.piggyBankGameplay = piggyBank;

    // Shown as the last step of the reveal, so neither button can end the run before the shards
    // have been granted.
    engine::GameObject& buttons = Hidden(
        hud_widgets::Group(world, "ButtonContainer", root, {{0.5f, 0.0f}, {0.0f, 40.0f}, {900.0f, 320.0f}}));
    objects.buttonContainer = buttons;
    hud_widgets::PushButton(world, "DoubleCoinsButton", buttons.GetTransform(),
                            {{0.5f, 1.0f}, {}, {700.0f, 140.0f}}, ui_palette::kAdButton,
                            "Double the coins (ad)", Calling(end, &EndGameUI::DoubleCoins));
    hud_widgets::PushButton(world, "ContinueButton", buttons.GetTransform(),
                            {{0.5f, 0.0f}, {}, {700.0f, 140.0f}}, ui_palette::kButton, "Continue",
                            Calling(end, &EndGameUI::Continue, false));
}

} // namespace

// The returned HUD, joystick, pause menu and end screen are all still inactive; showing them is up
// to the caller and the components.
GameplayHudObjects BuildGameplayHud(engine::World& world, const GameAssets& assets) {
    // Built inactive, so every component is configured before it first wakes.
    engine::GameObject& canvasObject = Hidden(engine::CreateUiObject(world, "GameplayCanvas"));
    engine::Canvas& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(kHudSortingOrder);
    engine::CanvasScaler& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution(kReferenceResolution);
    scaler.SetMatchMode(engine::ScreenMatchMode::Expand);
    engine::Transform& root = canvasObject.GetTransform();

    // Collects references throughout the function and is moved into GameplayUI only at the end,
    // because the helpers in between keep adding to it.
    GameplayUI::SceneObjects ui;
    ui.enemyDied = assets.enemyDied;
    ui.gainCoins = assets.gainCoinsEvent;
    // The key is checked before the lookup. Without a container or a gameplay entry the scene
    // reference keeps its default, and the floating texts below receive that same value.
    if (assets.sceneContainer != nullptr && assets.sceneContainer->ContainsKey(SceneType::Gameplay)) {
        ui.attachedActiveScene = (*assets.sceneContainer)[SceneType::Gameplay];
    }
    ui.treasureHunterReviveSeconds = TreasureHunterReviveSeconds(world);

    // The floating texts, under everything else of the run's screens.
    engine::GameObject& texts = engine::CreateUiObject(world, "WorldTexts", &root);
    engine::RectTransform& textsRect = engine::EnsureRectTransform(texts);
    // The area stretches over the full height but keeps a fixed width of 1080 about the middle, so
    // on a wider canvas the texts stay in the central column.
    textsRect.SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    textsRect.SetSizeDelta({kReferenceResolution.x, 0.0f});
    WorldTextControl::SceneObjects textObjects;
    textObjects.worldTextControllerTemplate = assets.worldTextTemplate;
    textObjects.canvasRectTransform = engine::EnsureRectTransform(canvasObject);
    textObjects.canvasScaler = scaler;
    textObjects.spawnParent = textsRect;
    textObjects.eventWorldText = assets.eventWorldText;
    textObjects.gameplayScene = ui.attachedActiveScene;
    canvasObject.AddComponent<WorldTextControl>().SetSceneObjects(std::move(textObjects));

    // The first run's tutorial steps, over the run's view and under its counters and screens.
    engine::GameObject& stages = Hidden(hud_widgets::Cover(world, "TutorialStages", root));
    TutorialStagesController& stagesController = stages.AddComponent<TutorialStagesController>();
    // The steps are created as children of the hidden cover and receive the level-up and
    // tutorial-start channels from the assets.
    stagesController.SetTutorialStages(BuildRunTutorialStages(
        world, stages.GetTransform(), RunTutorialChannels{assets.levelUpEvent, assets.startTutorialEvent}));
    ui.tutorialStagesController = stagesController;

    // The HUD of a live run; its screens are its children, so clearing the run hides them all.
    engine::GameObject& hud = Hidden(hud_widgets::Cover(world, "Gameplay", root));
    engine::Transform& hudRoot = hud.GetTransform();
    // Both screens are added before any of their widgets exist, as the helpers need them to bind
    // the buttons. They sit on the HUD object itself and not on the menus they open, so a hidden
    // menu does not deactivate its own controller.
    PauseUI& pause = hud.AddComponent<PauseUI>();
    EndGameUI& end = hud.AddComponent<EndGameUI>();
    // Comes first so that the red edges lie beneath the counters, the menu and the end screen.
    BuildLowHpWarning(world, hudRoot);
    BuildTopBar(world, hudRoot, ui, pause);
    BuildPauseMenu(world, hudRoot, pause, ui);

    EndGameUI::SceneObjects endObjects;
    // Created after the pause menu, so it covers that and everything else in the HUD.
    engine::GameObject& screen = Hidden(hud_widgets::Cover(world, "EndGameScreen", hudRoot));
    endObjects.endGameUI = screen;
    engine::EnsureRectTransform(
        hud_widgets::Picture(world, "EndShade", screen.GetTransform(), {}, kHudShade).GetGameObject())
        .StretchToParent();
    BuildReviveOffer(world, screen.GetTransform(), end, endObjects);
    BuildPlaque(world, screen.GetTransform(), end, endObjects);
    // Only now have both helpers added their references, so this cannot move up before either of
    // them.
    end.SetSceneObjects(std::move(endObjects));
    ui.endGameUI = end;

    // The joystick rests at the bottom of the screen until a finger calls it.
    engine::GameObject& joystick =
        Hidden(hud_widgets::Group(world, "Joystick", root, {{0.5f, 0.0f}, {0.0f, 330.0f}, {300.0f, 300.0f}}));
    engine::RectTransform& joystickRect = engine::EnsureRectTransform(joystick);
    // With the pivot in the middle the object's position is the centre of the stick, 330 units
    // above the bottom edge. The circle of 300 therefore reaches from 180 to 480.
    joystickRect.SetPivot({0.5f, 0.5f});
    // The pictures hang under a separate hidden child, so they can be shown and hidden while the
    // joystick object with its components remains active.
    engine::GameObject& graphics =
        Hidden(hud_widgets::Cover(world, "JoystickGraphics", joystick.GetTransform()));
    Joystick::SceneObjects joystickObjects;
    joystickObjects.inputReader = assets.inputReader;
    joystickObjects.joystickObject = graphics;
    joystickObjects.joystickOuter =
        hud_widgets::Picture(world, "JoystickOuter", graphics.GetTransform(),
                             {{0.5f, 0.5f}, {}, {300.0f, 300.0f}}, {1.0f, 1.0f, 1.0f, 1.0f}, "JoystickOuter");
    joystickObjects.joystickInner =
        hud_widgets::Picture(world, "JoystickInner", graphics.GetTransform(),
                             {{0.5f, 0.5f}, {}, {120.0f, 120.0f}}, {1.0f, 1.0f, 1.0f, 1.0f}, "JoystickInner");
    // The stick follows the finger that a press anywhere calls up, so its pictures must not take
    // that press from the button it lands on.
    joystickObjects.joystickOuter->SetRaycastTarget(false);
    joystickObjects.joystickInner->SetRaycastTarget(false);
    joystick.AddComponent<Joystick>().SetSceneObjects(std::move(joystickObjects));
    // Dragging a finger (or the mouse) anywhere on the screen steers like a stick.
    joystick.AddComponent<engine::OnScreenStick>();

    // Copied out before the next line moves ui away, since the menu is also part of the result.
    const engine::Ref<engine::GameObject> pauseMenu = ui.pauseMenu;
    canvasObject.AddComponent<GameplayUI>().SetSceneObjects(std::move(ui));
    // Activating the canvas comes last, after the final SetSceneObjects. The HUD, the tutorial
    // cover and the joystick are inactive themselves, so they stay hidden until they are switched
    // on.
    canvasObject.SetActive(true);
    return {hud, joystick, pauseMenu, screen};
}

} // namespace vexium
