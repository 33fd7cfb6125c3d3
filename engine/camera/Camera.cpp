#include "engine/camera/Camera.h"

#include "engine/camera/CameraRegistry.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kMinSize = 1e-4f;
} // namespace

void Camera::OnEnable() {
    GetWorld().System<CameraRegistry>().Add(*this);
}

void Camera::OnDisable() {
    if (CameraRegistry* registry = GetWorld().FindSystem<CameraRegistry>()) {
        registry->Remove(*this);
    }
}

void Camera::SetOrthographicSize(float size) {
    orthographicSize_ = std::max(size, kMinSize);
}

float Camera::Aspect() const {
    return aspect_ ? *aspect_ : GetWorld().GetScreen().Aspect();
}

void Camera::SetAspect(float aspect) {
    aspect_ = std::max(aspect, kMinSize);
}

int Camera::PixelWidth() const {
    return GetWorld().GetScreen().width;
}
int Camera::PixelHeight() const {
    return GetWorld().GetScreen().height;
}

Vector2 Camera::HalfExtents() const {
    return {orthographicSize_ * Aspect(), orthographicSize_};
}

WorldRect Camera::ViewBounds() const {
    return WorldRect::FromCenter(GetTransform().Position().XY(), HalfExtents());
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = GetTransform();
    const Vector3 local = t.Rotation().Inverse() * (world - t.Position());
    const Vector2 half = HalfExtents();
    return {local.x / (2.0f * half.x) + 0.5f, local.y / (2.0f * half.y) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Transform& t = GetTransform();
    const Vector2 half = HalfExtents();
    const Vector3 local{(viewport.x - 0.5f) * 2.0f * half.x, (viewport.y - 0.5f) * 2.0f * half.y, viewport.z};
    return t.Position() + t.Rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(PixelWidth()), viewport.y * static_cast<float>(PixelHeight()),
            viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const float width = static_cast<float>(std::max(PixelWidth(), 1));
    const float height = static_cast<float>(std::max(PixelHeight(), 1));
    return {screen.x / width, screen.y / height, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Camera* Camera::Main(const World& world) {
    for (GameObject* go : world.FindGameObjectsWithTag(kMainCameraTag)) {
        for (Camera* camera : go->GetComponents<Camera>()) {
            if (camera->Enabled()) {
                return camera;
            }
        }
    }
    return world.FindObjectOfType<Camera>();
}

} // namespace engine
