#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class RectTransform;

// A screen-space overlay: the root of a tree of interface elements drawn over the scene. A root
// canvas (one with no canvas above it) covers the screen: its rectangle is the screen size divided
// by the scale factor, and its Transform maps canvas units to screen pixels. Canvases nested in
// another draw with their parent's sorting order unless they override sorting. Disabling a
// canvas hides (and stops hit-testing) everything under it.
class Canvas : public Component {
public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value);
    // The order this canvas draws and takes the pointer at: its own when it is a root canvas or
    // overrides sorting, else that of the canvas above it.
    int EffectiveSortingOrder() const;
    // Whether it forms its own drawing layer (a root canvas, or a nested one that overrides).
    bool HasOwnLayer() const { return IsRootCanvas() || overrideSorting_; }

    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    Canvas* ParentCanvas() const;
    const Canvas& RootCanvas() const;

    // Canvas units per screen pixel inverse: from a CanvasScaler on the root canvas when there is
    // an enabled one, else the value set here (1 by default).
    float ScaleFactor() const;
    void SetScaleFactor(float factor) { scaleFactor_ = factor > 0.0f ? factor : 1.0f; }
    // The root canvas's size in canvas units (screen pixels / scale factor).
    Vector2 CanvasSize() const;

    RectTransform& GetRectTransform() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiEventSystem;
    void MarkUiChanged() const;

    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    float laidOutScale_ = 0.0f; // the scale factor the interface was last laid out at
};

} // namespace engine
