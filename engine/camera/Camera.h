#pragma once

#include "engine/camera/WorldRect.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <optional>

namespace engine {

class World;

// An orthographic camera looking down the z axis from its object's position. The view is
// 2 x OrthographicSize world units high and Aspect() times that wide, centred on the object;
// a rotation about z turns it. Viewport points run from (0, 0) at the bottom left to (1, 1) at
// the top right; screen points are pixels of the world's screen, from the bottom left; the z of
// both is the distance in front of the camera.
class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // Half the view's height in world units.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size);
    // Width over height: the screen's unless overridden.
    float Aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { aspect_.reset(); }
    bool Orthographic() const { return true; }

    Color BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }
    // Cameras draw in increasing depth.
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }

    int PixelWidth() const;
    int PixelHeight() const;

    // Half the view's width and height in world units.
    Vector2 HalfExtents() const;
    // The rectangle seen, ignoring any rotation of the camera.
    WorldRect ViewBounds() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;

    // The enabled camera of an active object tagged "MainCamera", else the first enabled camera,
    // else nullptr.
    static Camera* Main(const World& world);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5.0f;
    std::optional<float> aspect_;
    Color backgroundColor_ = Color::Black();
    float depth_ = 0.0f;
};

} // namespace engine
