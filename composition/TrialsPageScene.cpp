/*
 * Fills an existing, already placed menu page with the Treasure Hunter card and start button and
 * attaches the Trials controller that runs them. The page is switched off while it is built and
 * then put back to the state it was found in. The start button calls Trials through a Ref, and
 * Trials in turn gets the level label and the transition screen before the page can wake.
 */
#include "composition/TrialsPageScene.h"

#include "core/ui/GameStartTransnition.h"
#include "core/ui/HudWidgets.h"
#include "core/ui/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/trials/Trials.h"

#include <string>

namespace vexium {

namespace {

namespace widgets = hud_widgets;

constexpr engine::Color kTreasureCard{0.2f, 0.24f, 0.32f, 1.0f};
constexpr engine::Color kTreasureStart{0.2f, 0.65f, 0.3f, 1.0f};

} // namespace

Trials& BuildTrialsPage(engine::World& world, engine::GameObject& mainMenuUI,
                        GameStartTransnition& transition) {
    // The path has to match the names in the menu's hierarchy, as does "Panel" below; renaming
    // either object there means changing it here.
    engine::GameObject& page = mainMenuUI.GetTransform().Find("MenuScreen/Pages/TrialsPage")->GetGameObject();
    // Remembered so that the build does not open a page that was hidden: if it was inactive, the
    // last SetActive leaves it inactive.
    const bool wasActive = page.ActiveSelf();
    // Built while hidden, so the page wakes with its parts handed over.
    page.SetActive(false);
    engine::Transform& panel = page.GetTransform().Find("Panel")->GetGameObject().GetTransform();
    Trials& trials = page.AddComponent<Trials>();

    engine::Transform& card =
        widgets::Picture(world, "TreasureHunterCard", panel,
                         {{0.5f, 1.0f}, {0.0f, -220.0f}, {860.0f, 640.0f}}, kTreasureCard)
            .GetTransform();
    widgets::Label(world, "TreasureHunterTitle", card, {{0.5f, 1.0f}, {0.0f, -30.0f}, {760.0f, 100.0f}},
                   "Treasure Hunter", 72.0f);
    widgets::Picture(world, "TreasureHunterPicture", card, {{0.5f, 0.5f}, {0.0f, 0.0f}, {240.0f, 240.0f}},
                     ui_palette::kWhite, "Chest");
    engine::Text& level = widgets::Label(world, "TreasureHunterLevel", card,
                                         {{0.5f, 0.0f}, {0.0f, 40.0f}, {500.0f, 80.0f}}, "", 56.0f);
    level.SetColor(ui_palette::kGold);

    // Created with an empty caption because the button carries three parts of its own: the word,
    // the energy icon and the cost. If the controller is gone when the tap comes, Get returns null
    // and no run starts.
    engine::Button& start = widgets::PushButton(world, "TreasureHunterButton", panel,
                                                {{0.5f, 0.0f}, {0.0f, 90.0f}, {560.0f, 200.0f}},
                                                kTreasureStart, "", [target = engine::Ref<Trials>(trials)] {
                                                    if (Trials* const live = target.Get()) {
                                                        live->StartTreasureHunter();
                                                    }
                                                });
    engine::Transform& inside = start.GetGameObject().GetTransform();
    widgets::Label(world, "TreasureHunterStart", inside, {{0.5f, 1.0f}, {0.0f, -18.0f}, {460.0f, 100.0f}},
                   "Start", 84.0f);
    widgets::Picture(world, "TreasureHunterCostIcon", inside, {{0.5f, 0.0f}, {-40.0f, 18.0f}, {56.0f, 56.0f}},
                     ui_palette::kWhite, "Energy")
        .SetRaycastTarget(false);
    // Aligned left so the number begins right beside the icon, however many digits it has. It is
    // read from Trials, so the price shown follows the constant.
    widgets::Label(world, "TreasureHunterCost", inside, {{0.5f, 0.0f}, {30.0f, 18.0f}, {80.0f, 56.0f}},
                   std::to_string(Trials::TreasureHunterEnergyCost), 44.0f,
                   engine::TextAlignment::MiddleLeft);

    trials.SetTreasureHunterLevelText(level);
    trials.SetTransitionScreen(transition);
    // Has to stay after the setters: for a page that was active, this is the moment it wakes.
    page.SetActive(wasActive);
    return trials;
}

} // namespace vexium
