/*
 * Supplies the pool template from which floating texts are made. The builder function receives an
 * empty root and hangs an art group with shadow, label and crit icon under it, then adds the
 * controller and hands it those parts.
 */
#include "hud/WorldTextTemplate.h"

#include "core/ui/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "hud/WorldTextController.h"

#include <memory>

namespace vexium {

namespace {

constexpr engine::Vector2 kTextSize{320.0f, 80.0f};
constexpr float kFontSize = 60.0f;
constexpr engine::Vector2 kShadowOffset{4.0f, -4.0f};
constexpr float kCritIconSize = 56.0f;
// Just left of a short number.
constexpr float kCritIconOffset = -85.0f;

} // namespace

PoolTemplateRef WorldTextTemplate() {
    return std::make_shared<const PoolTemplate>(engine::Prefab("WorldText", [](engine::GameObject& root) {
        engine::World& world = root.GetWorld();
        engine::RectTransform& attached = engine::EnsureRectTransform(root);
        attached.SetSizeDelta(kTextSize);
        // The art is a separate child because two things move the text: the control positions the
        // root over its world point, while the controller animates only the art.
        engine::GameObject& art =
            hud_widgets::Group(world, "Art", root.GetTransform(), {{0.5f, 0.5f}, {}, kTextSize});
        engine::RectTransform& artRect = engine::EnsureRectTransform(art);
        // Created ahead of the label, since it has to lie under it.
        engine::Text& shadow = hud_widgets::Label(world, "Shadow", art.GetTransform(),
                                                  {{0.5f, 0.5f}, kShadowOffset, kTextSize}, "", kFontSize);
        shadow.SetColor({0.0f, 0.0f, 0.0f, WorldTextController::ShadowAlpha});
        engine::Text& text = hud_widgets::Label(world, "Text", art.GetTransform(),
                                                {{0.5f, 0.5f}, {}, kTextSize}, "", kFontSize);
        // At 56 wide and centred on -85, the icon covers -113 to -57, which is inside the 320 wide
        // label box; a long number would run into it.
        engine::Image& crit =
            hud_widgets::Picture(world, "CritIcon", art.GetTransform(),
                                 {{0.5f, 0.5f}, {kCritIconOffset, 0.0f}, {kCritIconSize, kCritIconSize}},
                                 engine::Color::White(), "CritIcon");
        crit.SetRaycastTarget(false);
        WorldTextController& controller = root.AddComponent<WorldTextController>();
        controller.SetParts(text, crit, attached, artRect);
        controller.SetShadow(shadow);
    }));
}

} // namespace vexium
