#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::desktop {

// A rectangle of the frame in renderer pixels (y runs down).
struct PixelRect {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    // The smallest rectangle holding every point; empty for no points.
    static PixelRect Around(std::span<const Vector2> points);
    static PixelRect FromTopLeft(Vector2 topLeft, Vector2 size) {
        return {topLeft.x, topLeft.y, topLeft.x + size.x, topLeft.y + size.y};
    }

    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
    Vector2 Centre() const { return {(left + right) * 0.5f, (top + bottom) * 0.5f}; }
    bool Empty() const { return right <= left || bottom <= top; }
    // Whether the two share an area (touching edges do not count).
    bool Overlaps(const PixelRect& other) const;
    // Whether `inner` lies inside, allowing `slack` pixels for rounding.
    bool Contains(const PixelRect& inner, float slack = 0.5f) const;
    PixelRect Intersection(const PixelRect& other) const;
    PixelRect United(const PixelRect& other) const;
    PixelRect Grown(float by) const { return {left - by, top - by, right + by, bottom + by}; }
};

// What kind of drawing a journal entry records.
enum class DrawnKind : std::uint8_t {
    Figure,      // a sprite's figure
    FigureLabel, // the label a look writes on a figure (a sprite's or an interface image's)
    Trail,
    Particles,
    WorldText, // a text in the world
    Image,     // an interface image
    Text,      // an interface text
    StatusLine,
};

// One thing a frame drew, in the order it was drawn.
struct DrawnThing {
    DrawnKind kind = DrawnKind::Figure;
    // The drawing object's place in its hierarchy ("Hero/Model"), so a test can tell what it is.
    std::string path;
    // What a label or a text says.
    std::string text;
    // What it painted, cut to the clip it was drawn under.
    PixelRect rect;
    // For a label or a text: the box it must keep inside (the figure it names, its own rectangle).
    std::optional<PixelRect> box;
    // Its fill, or its text's colour.
    Color color;
};

// The record of a frame's drawing, kept only while switched on (the tests switch it on): which
// things were drawn where, back to front, so a test can ask whether anything was drawn over the
// hero or a counter, and whether a label stays inside its box.
class DrawJournal {
public:
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }
    void Clear() { things_.clear(); }
    void Add(DrawnThing thing);
    const std::vector<DrawnThing>& Things() const { return things_; }

    // The entries whose path is `path` or ends in "/" + `path`, in drawing order.
    std::vector<std::size_t> Find(std::string_view path) const;
    // The entries drawn after entry `index` that overlap it, leaving out those of the objects
    // under `own` (the thing's own parts: a button's caption, the hero's weapon).
    std::vector<std::size_t> DrawnOver(std::size_t index, std::string_view own = {}) const;

private:
    bool enabled_ = false;
    std::vector<DrawnThing> things_;
};

// The path of an object in its hierarchy, names joined by "/".
std::string ObjectPath(const GameObject& object);

} // namespace engine::desktop
