#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Transform;
class World;
} // namespace engine

namespace vexium::hud_widgets {

// The height of the band across the top of the run's screen that holds the counters, the wave,
// the pause button and the level bar (canvas units): the run's overlays keep below it.
constexpr float kTopBandHeight = 310.0f;

// Where an element sits in its parent: the anchor point (fractions of the parent), the offset from
// it and the size, in canvas units; the element's pivot is the anchor point itself.
struct Place {
    engine::Vector2 anchor{0.5f, 0.5f};
    engine::Vector2 offset;
    engine::Vector2 size{100.0f, 100.0f};
};

// An empty element.
engine::GameObject& Group(engine::World& world, const std::string& name, engine::Transform& parent,
                          Place place);
// An element over the whole parent.
engine::GameObject& Cover(engine::World& world, const std::string& name, engine::Transform& parent);
// A plain coloured rectangle, or the picture of a sprite.
engine::Image& Picture(engine::World& world, const std::string& name, engine::Transform& parent, Place place,
                       engine::Color color, const std::string& sprite = {});
engine::Text& Label(engine::World& world, const std::string& name, engine::Transform& parent, Place place,
                    const std::string& text, float fontSize,
                    engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
// A coloured button with a caption, kept a margin clear of the button's edges (it shrinks to fit
// there); a click runs `onClick`.
engine::Button& PushButton(engine::World& world, const std::string& name, engine::Transform& parent,
                           Place place, engine::Color color, const std::string& caption,
                           std::function<void()> onClick);
// The red dot in the top-right corner of `parent` that marks something to claim; hidden at first and
// never in the way of a click.
engine::GameObject& RedDot(engine::World& world, const std::string& name, engine::Transform& parent,
                           float size);

} // namespace vexium::hud_widgets
