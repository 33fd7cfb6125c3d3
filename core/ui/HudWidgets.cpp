#include "core/ui/HudWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQueries.h"

#include <utility>

namespace vexium::hud_widgets {

namespace {

constexpr float kCaptionSize = 44.0f;
// The caption's margin inside its button, across and up.
constexpr engine::Vector2 kCaptionPadding{18.0f, 8.0f};

void Apply(engine::GameObject& object, const Place& place) {
    engine::RectTransform& rect = engine::EnsureRectTransform(object);
    rect.SetAnchors(place.anchor, place.anchor);
    rect.SetPivot(place.anchor);
    rect.SetSizeDelta(place.size);
    rect.SetAnchoredPosition(place.offset);
}

} // namespace

engine::GameObject& Group(engine::World& world, const std::string& name, engine::Transform& parent,
                          Place place) {
    engine::GameObject& object = engine::CreateUiObject(world, name, &parent);
    Apply(object, place);
    return object;
}

engine::GameObject& Cover(engine::World& world, const std::string& name, engine::Transform& parent) {
    engine::GameObject& object = engine::CreateUiObject(world, name, &parent);
    engine::EnsureRectTransform(object).StretchToParent();
    return object;
}

engine::Image& Picture(engine::World& world, const std::string& name, engine::Transform& parent, Place place,
                       engine::Color color, const std::string& sprite) {
    engine::Image& image = Group(world, name, parent, place).AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetSpriteId(sprite);
    return image;
}

engine::Text& Label(engine::World& world, const std::string& name, engine::Transform& parent, Place place,
                    const std::string& text, float fontSize, engine::TextAlignment alignment) {
    engine::Text& label = Group(world, name, parent, place).AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetRaycastTarget(false);
    return label;
}

engine::Button& PushButton(engine::World& world, const std::string& name, engine::Transform& parent,
                           Place place, engine::Color color, const std::string& caption,
                           std::function<void()> onClick) {
    engine::Image& face = Picture(world, name, parent, place, color);
    engine::GameObject& object = face.GetGameObject();
    engine::Button& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    button.onClick.AddListener(object, std::move(onClick));
    if (!caption.empty()) {
        engine::Text& text = Label(world, name + "Caption", object.GetTransform(), {}, caption, kCaptionSize);
        engine::RectTransform& rect = engine::EnsureRectTransform(text.GetGameObject());
        rect.StretchToParent();
        rect.SetOffsetMin(kCaptionPadding);
        rect.SetOffsetMax(-kCaptionPadding);
    }
    return button;
}

engine::GameObject& RedDot(engine::World& world, const std::string& name, engine::Transform& parent,
                           float size) {
    constexpr engine::Color kBadgeColor{0.9f, 0.15f, 0.15f, 1.0f};
    const float inset = size * 0.2f;
    engine::Image& dot = Picture(world, name, parent, {{1.0f, 1.0f}, {-inset, -inset}, {size, size}},
                                 kBadgeColor, "MenuBadge");
    dot.SetRaycastTarget(false);
    dot.GetGameObject().SetActive(false);
    return dot.GetGameObject();
}

} // namespace vexium::hud_widgets
