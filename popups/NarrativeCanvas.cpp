/*
 * Builds the intro story's canvas in code and wires it to the Narrative that runs it. The texts
 * are loaded first, then the canvas gets its scaling and music source, and the slides are created
 * inactive under its root. References to the slides and to the animators of the first three are
 * gathered in one struct and handed to the Narrative component. The two buttons come last, because
 * their callbacks need a reference to that component.
 */
#include "popups/NarrativeCanvas.h"

#include "core/ui/HudWidgets.h"
#include "core/ui/UiPalette.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "flow/InitializeManager.h"
#include "popups/Narrative.h"
#include "popups/NarrativeTexts.h"

#include <array>
#include <string>

namespace vexium {

namespace {

constexpr engine::Vector2 kNarrativeResolution{1080.0f, 1920.0f};
// Over the loading screen it plays on.
constexpr int kNarrativeSortingOrder = 900;
constexpr float kSlideFontSize = 56.0f;
constexpr hud_widgets::Place kSlideTextPlace{{0.5f, 0.5f}, {0.0f, 120.0f}, {900.0f, 700.0f}};
// The fourth slide shows over the third, so its words sit lower, clear of the third's.
constexpr hud_widgets::Place kLastSlideTextPlace{{0.5f, 0.5f}, {0.0f, -380.0f}, {900.0f, 220.0f}};
// Anchored to the bottom edge's middle and raised 120 units from it.
constexpr hud_widgets::Place kNextPlace{{0.5f, 0.0f}, {0.0f, 120.0f}, {520.0f, 150.0f}};
// Anchored to the top right corner, so the negative offsets move the button inward from both
// edges.
constexpr hud_widgets::Place kSkipPlace{{1.0f, 1.0f}, {-40.0f, -60.0f}, {240.0f, 110.0f}};
constexpr const char* kNarrativeMusic = "NarrativeMusic";

// Each slide's backdrop until the slides' art comes.
constexpr std::array<engine::Color, NarrativeTexts::kSlideCount> kSlideTints{
    engine::Color{0.06f, 0.07f, 0.12f, 1.0f}, engine::Color{0.1f, 0.06f, 0.08f, 1.0f},
    engine::Color{0.05f, 0.1f, 0.08f, 1.0f}, engine::Color{0.0f, 0.0f, 0.0f, 0.0f}};

engine::GameObject& Slide(engine::World& world, engine::Transform& parent, std::size_t index,
                          const std::string& text) {
    // Slide objects are named from 1 while the index runs from 0, so index 0 becomes "Slide1".
    engine::GameObject& slide = hud_widgets::Cover(world, "Slide" + std::to_string(index + 1), parent);
    // A slide stays hidden until it is activated, so building the canvas shows none of them.
    slide.SetActive(false);
    // The tint of index 3 has zero alpha, which lets the third slide show through behind the last
    // slide's words.
    engine::EnsureRectTransform(
        hud_widgets::Picture(world, "SlideArt", slide.GetTransform(), {}, kSlideTints[index]).GetGameObject())
        .StretchToParent();
    const bool last = index + 1 == NarrativeTexts::kSlideCount;
    hud_widgets::Label(world, "SlideText", slide.GetTransform(), last ? kLastSlideTextPlace : kSlideTextPlace,
                       text, kSlideFontSize);
    return slide;
}

} // namespace

void BuildNarrativeCanvas(engine::World& world, engine::GameObject& canvas,
                          InitializeManager& initializeManager) {
    // Loading falls back to the default texts, so the canvas is built even when the data file
    // cannot be used.
    const NarrativeTexts texts = NarrativeTexts::Load(world.Assets());
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(kNarrativeSortingOrder);
    engine::CanvasScaler& scaler = canvas.AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution(kNarrativeResolution);
    scaler.SetMatchMode(engine::ScreenMatchMode::Expand);

    engine::AudioSourceSettings music;
    music.clip = kNarrativeMusic;
    music.loop = true;
    // The source is only prepared here; creating the canvas must not start the music.
    music.playOnAwake = false;
    canvas.AddComponent<engine::AudioSource>(music);

    engine::Transform& root = canvas.GetTransform();
    Narrative::SceneObjects objects;
    objects.initializeManager = initializeManager;
    // The pointers start null and the loop fills all four, so the dereferences after it rely on
    // the loop having run.
    std::array<engine::GameObject*, NarrativeTexts::kSlideCount> slides{};
    for (std::size_t i = 0; i < NarrativeTexts::kSlideCount; ++i) {
        slides[i] = &Slide(world, root, i, texts.slides[i]);
    }
    objects.slide1 = *slides[0];
    objects.slide2 = *slides[1];
    objects.slide3 = *slides[2];
    objects.slide4 = *slides[3];
    // The fourth slide gets no Animator.
    objects.animator1 = slides[0]->AddComponent<engine::Animator>();
    objects.animator2 = slides[1]->AddComponent<engine::Animator>();
    objects.animator3 = slides[2]->AddComponent<engine::Animator>();

    Narrative& narrative = canvas.AddComponent<Narrative>();
    // The struct is moved from, so every reference must be set before this call.
    narrative.SetSceneObjects(std::move(objects));
    // The button callbacks can outlive the Narrative, so they capture this reference by value and
    // check it on each tap; once the component is gone, a tap does nothing.
    const engine::Ref<Narrative> target(narrative);
    hud_widgets::PushButton(world, "NarrativeNextButton", root, kNextPlace, ui_palette::kButton,
                            texts.nextCaption, [target] {
                                if (Narrative* const live = target.Get()) {
                                    live->NextStep();
                                }
                            });
    hud_widgets::PushButton(world, "NarrativeSkipButton", root, kSkipPlace, ui_palette::kQuietButton,
                            texts.skipCaption, [target] {
                                if (Narrative* const live = target.Get()) {
                                    live->SkipAnimation();
                                }
                            });
}

} // namespace vexium
