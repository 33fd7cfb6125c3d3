/*
 * Assembles the arrow canvas and the arrow prefab, and hands both with the camera to an
 * OutOfBounds component. The canvas object is inactive during assembly, so the component is first
 * enabled with all its parts in place.
 */
#include "hud/OutOfBoundsScene.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQueries.h"
#include "hud/OutOfBounds.h"

namespace vexium {

namespace {

// Over the counters and buttons of the HUD, under its screens.
constexpr int kArrowsSortingOrder = 5;
constexpr float kArrowSize = 90.0f;

engine::Prefab MarkerTemplate() {
    return engine::Prefab("OutOfBoundsMarker", [](engine::GameObject& root) {
        engine::RectTransform& rect = engine::EnsureRectTransform(root);
        // Both anchors sit in the lower left corner, the same origin from which MarkerPosition
        // counts its pixels.
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetSizeDelta({kArrowSize, kArrowSize});
        engine::Image& image = root.AddComponent<engine::Image>();
        image.SetSpriteId("Arrow");
        // The arrows lie over the HUD's buttons and must not catch touches meant for them.
        image.SetRaycastTarget(false);
        root.AddComponent<OutOfBoundsMarker>();
    });
}

} // namespace

OutOfBounds& BuildOutOfBounds(engine::World& world, engine::Transform& hud, engine::Camera& camera) {
    engine::GameObject& canvasObject = engine::CreateUiObject(world, "OutOfBounds", &hud);
    // Set up before it first wakes.
    canvasObject.SetActive(false);
    engine::EnsureRectTransform(canvasObject).StretchToParent();
    engine::Canvas& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(kArrowsSortingOrder);
    OutOfBounds& arrows = canvasObject.AddComponent<OutOfBounds>();
    // The canvas object doubles as the spawn parent, so every arrow is created beneath it.
    arrows.SetSceneParts(MarkerTemplate(), camera, canvasObject);
    // Activation must stay last: OutOfBounds builds its pool and adds its listeners in OnEnable.
    canvasObject.SetActive(true);
    return arrows;
}

} // namespace vexium
