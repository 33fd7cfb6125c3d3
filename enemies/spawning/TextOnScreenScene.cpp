#include "enemies/spawning/TextOnScreenScene.h"

#include "core/ui/HudWidgets.h"
#include "enemies/spawning/TextOnScreenController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <utility>

namespace vexium {

namespace {

// The banners stand across the upper third of an upright screen, below the HUD's counters.
const hud_widgets::Place kBannerPlace{{0.5f, 0.72f}, {}, {1000.0f, 200.0f}};
const hud_widgets::Place kLabelPlace{{0.5f, 0.5f}, {}, {920.0f, 170.0f}};
constexpr float kFontSize = 64.0f;

engine::GameObject& Banner(engine::World& world, const std::string& name, engine::Transform& parent,
                           engine::Color color) {
    engine::GameObject& banner =
        hud_widgets::Picture(world, name, parent, kBannerPlace, color, name).GetGameObject();
    banner.SetActive(false);
    return banner;
}

} // namespace

engine::GameObject& BuildTextOnScreen(engine::World& world, engine::Transform& parent,
                                      std::shared_ptr<EventTextOnScreen> textOnScreen) {
    engine::GameObject& root = hud_widgets::Cover(world, "TextOnScreen", parent);
    root.SetActive(false);
    engine::Transform& rootTransform = root.GetTransform();

    TextOnScreenController::SceneObjects objects;
    objects.textOnScreen = std::move(textOnScreen);
    objects.bossAlert = Banner(world, "BossAlert", rootTransform, {0.78f, 0.12f, 0.12f, 0.92f});
    objects.miniBossAlert = Banner(world, "MiniBossAlert", rootTransform, {0.9f, 0.45f, 0.1f, 0.92f});
    objects.eliteAlert = Banner(world, "EliteAlert", rootTransform, {0.5f, 0.2f, 0.75f, 0.92f});
    objects.simpleText = Banner(world, "SimpleText", rootTransform, {0.0f, 0.0f, 0.0f, 0.45f});
    // The label stands in whichever banner shows, so it goes with it.
    engine::GameObject* const simple = objects.simpleText.Get();
    objects.textUI =
        hud_widgets::Label(world, "AlertText", simple->GetTransform(), kLabelPlace, "", kFontSize);

    root.AddComponent<TextOnScreenController>().SetSceneObjects(std::move(objects));
    return root;
}

} // namespace vexium
