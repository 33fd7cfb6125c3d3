#pragma once

#include "engine/ui/Canvas.h"

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiDrawList.h"

#include <vector>

namespace engine {

class GameObject;
class Graphic;
class World;

// A graphic under the pointer.
struct UiRaycastHit {
    Ref<Graphic> graphic;
    Ref<GameObject> gameObject;
    int sortingOrder = 0;
};

// Takes the pointer (one touch or the mouse) at screen pixel positions, origin at the lower-left
// corner, finds the interface element under it and sends it the pointer events. The topmost hit
// wins: the highest canvas sorting order, then the latest in drawing order. Only active, enabled
// raycast-target graphics are hit, and none under a canvas group that lets the pointer through or
// outside a mask above them. The hit object itself need not handle the event: it goes to the
// nearest handler above it, and a hit with no handler still keeps the pointer from what is below.
class UiEventSystem : public EngineSystem {
public:
    SystemOrder Order() const override { return SystemOrder::Interface; }
    static constexpr float kDefaultDragThreshold = 10.0f;

    explicit UiEventSystem(World& world) : world_(world) {}

    void PointerDown(Vector2 screenPosition);
    void PointerMove(Vector2 screenPosition);
    void PointerUp(Vector2 screenPosition);
    // A press and release at one point.
    void Tap(Vector2 screenPosition);

    // Whether the point is on an element that takes the pointer, so gameplay can ignore the touch.
    bool IsPointerOverUi(Vector2 screenPosition);
    // Every graphic under the point, topmost first.
    std::vector<UiRaycastHit> RaycastAll(Vector2 screenPosition);

    bool IsPointerDown() const { return pressed_; }
    const PointerEventData& Pointer() const { return pointer_; }
    // Pixels the pointer must travel from the press before a drag begins.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    void EarlyUpdate(World& world) override;

    // Canvases join when they awake, so per-frame layout and drawing never search the whole world.
    void RegisterCanvas(Canvas& canvas) {
        canvases_.emplace_back(canvas);
        changed_ = true;
    }
    // The live canvases, in the order they awoke (dead ones are dropped here).
    std::vector<Canvas*> Canvases(bool includeInactive);

    // Something the layout or the drawing depends on changed (an element or graphic came or went,
    // the hierarchy or a canvas's sorting changed): both are made afresh when next needed. The
    // screen size and the canvases' scale factors are watched without being told.
    void MarkChanged() { changed_ = true; }
    // Lays the interface out now.
    void RefreshLayout();
    // What to draw, back to front (see CollectUiDrawList); made afresh only after a change, with the
    // canvas groups' alpha and the masks' clips read anew on every call.
    const std::vector<UiDrawItem>& DrawList();
    // How many times the layout has been made, for diagnostics.
    std::size_t LayoutCount() const { return layoutCount_; }

private:
    GameObject* TopmostHit(Vector2 screenPosition);
    bool LayoutStale();
    void RebuildDrawList();
    template <class Fn> void ForEachLiveCanvas(Fn&& fn);

    World& world_;
    PointerEventData pointer_;
    float dragThreshold_ = kDefaultDragThreshold;
    bool pressed_ = false;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<UiDrawItem> drawList_;
    std::vector<UiDrawLayer> layers_; // scratch of RebuildDrawList, kept for its capacity
    int laidOutWidth_ = -1;
    int laidOutHeight_ = -1;
    std::size_t layoutCount_ = 0;
    bool changed_ = true;
    bool drawStale_ = true;
};

} // namespace engine
