#pragma once

#include "engine/ui/UiRect.h"

#include <optional>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class World;

// One graphic to draw, as the interface stands at the moment the list is made. The pointers stay
// valid until objects are created, destroyed or moved in the hierarchy.
struct UiDrawItem {
    Graphic* graphic = nullptr;
    // The canvas whose drawing layer holds it: a root canvas or a nested one that overrides sorting.
    Canvas* layer = nullptr;
    int sortingOrder = 0;
    // The canvas groups' combined alpha (the graphic's own colour alpha not included).
    float groupAlpha = 1.0f;
    // The screen-space clip of the masks above it, when any.
    std::optional<UiRect> clip;
};

// The graphics of one drawing layer, in hierarchy order.
struct UiDrawLayer {
    Canvas* canvas = nullptr;
    std::vector<Graphic*> graphics;
};

// Every visible graphic of the world's canvases, back to front: layers by sorting order (equal
// orders in the order the canvases were found), and inside a layer in hierarchy order, so later
// siblings draw over earlier ones and children over their parents. The layout is brought up to
// date first. The list is the world's UiEventSystem's, kept until the interface changes (see
// UiEventSystem::DrawList); it is valid until the next call.
const std::vector<UiDrawItem>& CollectUiDrawList(World& world);

// Brings every canvas's elements in line with the layout and the screen size.
void RefreshUiLayout(World& world);

// Appends the drawing layers of one root canvas (itself, then nested canvases that override
// sorting) to `layers` from index `used` on, reusing the entries already there, and moves `used`
// past them.
void CollectUiLayers(Canvas& root, std::vector<UiDrawLayer>& layers, std::size_t& used);

} // namespace engine
