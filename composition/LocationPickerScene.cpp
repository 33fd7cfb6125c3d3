/*
 * Builds the chapter selection from three connected parts: the story panels, the picker with its
 * carousel of islands, and the panel on the home page. The order follows what each part needs: the
 * picker takes the narrative it opens, and the home panel takes the picker that a press on it
 * shows. The picker and the home panel receive the same onActiveLocationChanged channel, and the
 * picker holds no reference to the home panel. One zero-based chapter index ties together story,
 * island and sprite name in all three.
 */
#include "composition/LocationPickerScene.h"

#include "core/ui/HudWidgets.h"
#include "core/ui/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SnapScroll.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "menus/locations/HomeLocationController.h"
#include "menus/locations/LocationNarrative.h"
#include "menus/locations/LocationPicker.h"
#include "menus/locations/LocationPickerIsland.h"
#include "menus/locations/LocationStories.h"

#include <functional>
#include <string>
#include <vector>

namespace vexium {

namespace {

namespace widgets = hud_widgets;

// Above the pages and the bar (563) and below the settings (800): the story panels over the picker
// that opens them.
constexpr int kLocationPickerSortingOrder = 700;
constexpr int kLocationStorySortingOrder = 710;
// The same reference size as the menu pages use, so sizes here and there are in the same units.
constexpr engine::Vector2 kLocationsReferenceResolution{1080.0f, 1920.0f};
// The chapters and the island that stands for the ones to come.
constexpr int kIslandCount = 10;
// An island's page is 900 by 500, so a centred picture of this size keeps (500 - 420) / 2 = 40
// units free above and below, and 240 on each side.
constexpr float kIslandSize = 420.0f;

// Makes a canvas object under `parent` with its own sorting order, so what is built on it is
// layered by that number and not by its place among the siblings. Returns the transform that the
// caller hangs its covers on.
engine::Transform& LocationsCanvas(engine::World& world, engine::Transform& parent, const std::string& name,
                                   int sortingOrder) {
    engine::GameObject& canvasObject = engine::CreateUiObject(world, name, &parent);
    canvasObject.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
    engine::CanvasScaler& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution(kLocationsReferenceResolution);
    scaler.SetMatchMode(engine::ScreenMatchMode::Expand);
    return canvasObject.GetTransform();
}

// Indices count from 0 and sprite names from 1: index 0 gives "LocationIsland1" and index 9 gives
// "LocationIsland10". The stories, the home panel and the carousel all go through this, so one
// index means one picture everywhere.
std::string IslandSprite(int index) {
    return "LocationIsland" + std::to_string(index + 1);
}

// Turns a method without arguments into a callback that can outlive its target. It holds a Ref and
// looks the target up on each call, so a call after the target is gone does nothing. An event that
// passes a value needs its own lambda, as the carousel's panelSelected does below.
template <class T> std::function<void()> OnLive(T& target, void (T::*action)()) {
    return [ref = engine::Ref<T>(target), action] {
        if (T* const live = ref.Get()) {
            (live->*action)();
        }
    };
}

// Puts the narrative component on the canvas object and makes one cover for each loaded story.
// With no stories the component is still created and returned, with an empty list of panels.
LocationNarrative& BuildStories(engine::World& world, engine::Transform& parent) {
    engine::Transform& canvas = LocationsCanvas(world, parent, "LocationStories", kLocationStorySortingOrder);
    LocationNarrative& narrative = canvas.GetGameObject().AddComponent<LocationNarrative>();
    const LocationStories stories = LocationStories::Load(world.Assets());
    std::vector<engine::Ref<engine::GameObject>> panels;
    // Story i becomes panel i of the narrative's list, so the order of the loaded stories is the
    // order of the chapters. For i = 2 the cover is "LocationStory3", its title "Chapter 3" and
    // its picture "LocationIsland3".
    for (std::size_t i = 0; i < stories.stories.size(); ++i) {
        engine::GameObject& cover = widgets::Cover(world, "LocationStory" + std::to_string(i + 1), canvas);
        cover.AddComponent<engine::Image>().SetColor(ui_palette::kShade.WithAlpha(0.85f));
        cover.AddComponent<engine::Animator>();
        // A tap anywhere on the story ends its animation.
        engine::Button& skip = cover.AddComponent<engine::Button>();
        skip.onClick.AddListener(cover, OnLive(narrative, &LocationNarrative::SkipLength));
        engine::Transform& panel = widgets::Picture(world, "Panel", cover.GetTransform(),
                                                    {{0.5f, 0.5f}, {}, {900.0f, 1000.0f}}, ui_palette::kPanel)
                                       .GetTransform();
        widgets::Label(world, "StoryTitle", panel, {{0.5f, 1.0f}, {0.0f, -60.0f}, {800.0f, 100.0f}},
                       "Chapter " + std::to_string(i + 1), 64.0f);
        widgets::Picture(world, "StoryPicture", panel, {{0.5f, 1.0f}, {0.0f, -190.0f}, {240.0f, 240.0f}},
                         ui_palette::kWhite, IslandSprite(static_cast<int>(i)));
        widgets::Label(world, "StoryText", panel, {{0.5f, 1.0f}, {0.0f, -460.0f}, {780.0f, 360.0f}},
                       stories.stories[i], 42.0f)
            .SetColor(ui_palette::kDescriptionText);
        widgets::PushButton(world, "StoryCloseButton", panel, {{0.5f, 0.0f}, {0.0f, 60.0f}, {360.0f, 120.0f}},
                            ui_palette::kButton, "Continue",
                            OnLive(narrative, &LocationNarrative::CloseNarrative));
        // The cover is stored, not the inner panel, so switching an entry on or off takes the
        // shade, the animator and the skip button with it.
        panels.emplace_back(cover);
    }
    narrative.SetNarrativeLocations(std::move(panels));
    return narrative;
}

// The panel is one large button without a caption; its picture and texts are children laid over
// it. The controller goes on the home page object itself and receives those children to update.
void BuildHomePanel(engine::World& world, const GameAssets& assets, engine::Transform& homePage,
                    LocationPicker& picker) {
    engine::Button& panelButton = widgets::PushButton(
        world, "LocationButton", homePage, {{0.5f, 1.0f}, {0.0f, -230.0f}, {560.0f, 440.0f}},
        ui_palette::kQuietButton.WithAlpha(0.6f), "", OnLive(picker, &LocationPicker::Show));
    engine::Transform& panel = panelButton.GetGameObject().GetTransform();
    engine::Image& image =
        widgets::Picture(world, "LocationImage", panel, {{0.5f, 1.0f}, {0.0f, -30.0f}, {200.0f, 200.0f}},
                         ui_palette::kWhite, IslandSprite(0));
    // The picture and the name do not take raycasts, so they cannot catch a press meant for the
    // button under them.
    image.SetRaycastTarget(false);
    engine::Text& name = widgets::Label(world, "LocationNameText", panel,
                                        {{0.5f, 0.0f}, {0.0f, 90.0f}, {520.0f, 64.0f}}, "", 46.0f);
    name.SetRaycastTarget(false);
    widgets::Label(world, "LocationBestLabel", panel, {{0.5f, 0.0f}, {-70.0f, 30.0f}, {220.0f, 50.0f}},
                   "Best:", 38.0f, engine::TextAlignment::MiddleRight)
        .SetColor(ui_palette::kDescriptionText);
    engine::Text& streak =
        widgets::Label(world, "LocationStreakText", panel, {{0.5f, 0.0f}, {110.0f, 30.0f}, {140.0f, 50.0f}},
                       "", 38.0f, engine::TextAlignment::MiddleLeft);
    streak.SetColor(ui_palette::kGold);

    HomeLocationController& home = homePage.GetGameObject().AddComponent<HomeLocationController>();
    HomeLocationController::SceneObjects objects;
    objects.locationNameText = name;
    objects.locationStreakText = streak;
    objects.locationImage = image;
    // Entry i has to be the sprite of chapter i. The list has ten names, the last being that of
    // the island for the chapters to come.
    for (int i = 0; i < kIslandCount; ++i) {
        objects.locationSprites.push_back(IslandSprite(i));
    }
    home.SetSceneObjects(std::move(objects));
    home.SetOnActiveLocationChanged(assets.onActiveLocationChanged);
    // Comes after SetSceneObjects because the name and streak texts are built empty and the
    // controller has no access to them before that call.
    home.UpdateLocationText();
}

// The whole picker hangs under one root cover that also carries the LocationPicker component, so
// showing or hiding the root does so for everything in it.
LocationPicker& BuildPicker(engine::World& world, const GameAssets& assets, engine::Transform& parent,
                            LocationNarrative& narrative) {
    engine::Transform& canvas =
        LocationsCanvas(world, parent, "LocationPickerCanvas", kLocationPickerSortingOrder);
    engine::GameObject& root = widgets::Cover(world, "LocationPicker", canvas);
    // Hidden before any component is added, so the picker first wakes when it is shown, after its
    // scene objects and channel have been set.
    root.SetActive(false);
    root.AddComponent<engine::Image>().SetColor(ui_palette::kShade.WithAlpha(0.8f));
    engine::Transform& panel = widgets::Picture(world, "Panel", root.GetTransform(),
                                                {{0.5f, 0.5f}, {}, {1000.0f, 1300.0f}}, ui_palette::kPanel)
                                   .GetTransform();
    widgets::Label(world, "PickerTitle", panel, {{0.5f, 1.0f}, {0.0f, -60.0f}, {900.0f, 100.0f}},
                   "Choose a chapter", 64.0f);
    LocationPicker& picker = root.AddComponent<LocationPicker>();

    // The carousel: one island per page, swiped sideways inside a masked window.
    engine::GameObject& view =
        widgets::Group(world, "ViewScroll", panel, {{0.5f, 1.0f}, {0.0f, -200.0f}, {900.0f, 500.0f}});
    // Each page is exactly as large as this window, so one island fills it and the mask cuts off
    // its neighbours.
    view.AddComponent<engine::RectMask2D>();
    view.AddComponent<engine::Image>().SetColor(ui_palette::kBand);
    engine::GameObject& content =
        widgets::Group(world, "Islands", view.GetTransform(), {{0.5f, 0.5f}, {}, {900.0f, 500.0f}});
    // All the islands are built on the same centre spot; LayoutPanels places them once the
    // carousel knows its content.
    for (int i = 0; i < kIslandCount; ++i) {
        engine::GameObject& island =
            widgets::Group(world, "Island" + std::to_string(i + 1), content.GetTransform(),
                           {{0.5f, 0.5f}, {}, {900.0f, 500.0f}});
        engine::Image& picture = widgets::Picture(world, "IslandImage", island.GetTransform(),
                                                  {{0.5f, 0.5f}, {}, {kIslandSize, kIslandSize}},
                                                  ui_palette::kWhite, IslandSprite(i));
        engine::Image& lock = widgets::Picture(world, "IslandLock", island.GetTransform(),
                                               {{0.5f, 0.5f}, {0.0f, -150.0f}, {200.0f, 80.0f}},
                                               ui_palette::kWhite, "LocationLock");
        // The island gets the same index as its page. The lock goes in as a whole object, so it
        // can be switched without touching the picture.
        island.AddComponent<LocationPickerIsland>().SetUp(i, picture, lock.GetGameObject());
    }
    engine::SnapScroll& carousel = view.AddComponent<engine::SnapScroll>();
    carousel.SetContent(&engine::EnsureRectTransform(content));
    carousel.SetMovementAxis(engine::RectAxis::Horizontal);
    // Has to follow the loop and the two setters above, since it arranges the islands inside that
    // content along that axis.
    carousel.LayoutPanels(0.0f);
    // The event passes the page's index, which is also the chapter's index because the islands
    // were added in order. The picker is looked up on each call, as in OnLive.
    carousel.panelSelected.AddListener(root, [ref = engine::Ref<LocationPicker>(picker)](int current) {
        if (LocationPicker* const live = ref.Get()) {
            live->HandleLocationSelected(current);
        }
    });
    carousel.swipeStart.AddListener(root, OnLive(picker, &LocationPicker::InSelecting));

    LocationPicker::SceneObjects objects;
    objects.picker = root;
    objects.simpleScrollSnap = carousel;
    objects.locationNarrative = narrative;
    objects.locationName = widgets::Label(world, "PickerLocationName", panel,
                                          {{0.5f, 1.0f}, {0.0f, -730.0f}, {900.0f, 80.0f}}, "", 54.0f);
    objects.lockedText = widgets::Label(world, "LockedText", panel,
                                        {{0.5f, 1.0f}, {0.0f, -820.0f}, {900.0f, 70.0f}}, "", 42.0f);
    objects.lockedText->SetColor(ui_palette::kDescriptionText);

    // The select and story containers stand on either side of the centre, at -210 and 210. Each is
    // 380 wide, which leaves 420 - 380 = 40 units between them.
    engine::GameObject& selectContainer =
        widgets::Group(world, "SelectContainer", panel, {{0.5f, 0.0f}, {-210.0f, 270.0f}, {380.0f, 120.0f}});
    // The container and the two things inside it are handed over separately, so the picker can
    // switch the whole place or only the button or the text in it.
    objects.selectContainerButton = selectContainer;
    objects.selectButton =
        widgets::PushButton(world, "SelectButton", selectContainer.GetTransform(), {}, ui_palette::kAdButton,
                            "Select", OnLive(picker, &LocationPicker::SelectLocation))
            .GetGameObject();
    // The button and the "Selected" text are both stretched over the same container, so they are
    // meant to take turns. Their layouts are left empty because stretching sets the size.
    engine::EnsureRectTransform(*objects.selectButton.Get()).StretchToParent();
    objects.selectedText =
        widgets::Label(world, "SelectedText", selectContainer.GetTransform(), {}, "Selected", 46.0f)
            .GetGameObject();
    engine::EnsureRectTransform(*objects.selectedText.Get()).StretchToParent();

    engine::GameObject& narrativeContainer = widgets::Group(
        world, "NarrativeContainer", panel, {{0.5f, 0.0f}, {210.0f, 270.0f}, {380.0f, 120.0f}});
    objects.narrativeContainerButton = narrativeContainer;
    objects.narrativeButton =
        widgets::PushButton(world, "NarrativeButton", narrativeContainer.GetTransform(), {},
                            ui_palette::kButton, "Story", OnLive(picker, &LocationPicker::DisplayNarrative))
            .GetGameObject();
    engine::EnsureRectTransform(*objects.narrativeButton.Get()).StretchToParent();

    widgets::PushButton(world, "PickerCloseButton", panel, {{0.5f, 0.0f}, {0.0f, 100.0f}, {360.0f, 120.0f}},
                        ui_palette::kQuietButton, "Close", OnLive(picker, &LocationPicker::Close));
    // `objects` is moved from here, so the lines that still read it, such as the stretching of the
    // buttons, have to stay above.
    picker.SetSceneObjects(std::move(objects));
    picker.SetOnActiveLocationChanged(assets.onActiveLocationChanged);
    return picker;
}

} // namespace

// Only the home panel goes under `homePage`; the picker and the stories go under `parent`. As long
// as `parent` is not inside the home page, hiding that page leaves an open picker or story on
// screen.
LocationNarrative& BuildLocationPicker(engine::World& world, const GameAssets& assets,
                                       engine::Transform& parent, engine::Transform& homePage) {
    LocationNarrative& narrative = BuildStories(world, parent);
    LocationPicker& picker = BuildPicker(world, assets, parent, narrative);
    BuildHomePanel(world, assets, homePage, picker);
    return narrative;
}

} // namespace vexium
