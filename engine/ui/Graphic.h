#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class Canvas;
class RectTransform;

// Something drawn in an interface rectangle. It takes the pointer when it is a raycast target,
// active and enabled, under an enabled canvas, and no canvas group above it lets the pointer
// through. Disabling the component hides it. Derived classes that override OnEnable/OnDisable call
// these versions first.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    RectTransform& GetRectTransform() const;
    // The nearest canvas above (or on) the object; nullptr when it is on none.
    Canvas* GetCanvas() const;
    // Whether the pointer at a screen point lands inside this graphic's rectangle.
    virtual bool HitsScreenPoint(Vector2 screenPoint) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

} // namespace engine
