#include "engine/camera/FollowCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// ln(100): the share of the gap left after `damping` seconds is 1%.
constexpr float kCatchUpRate = 4.6051702f;
constexpr float kMinLensSize = 1e-4f;
} // namespace

Camera* FollowCamera::DrivenCamera() const {
    if (Camera* explicitCamera = camera_.Get()) {
        return explicitCamera;
    }
    if (Camera* own = GetComponent<Camera>()) {
        return own;
    }
    // The main camera rarely changes; look it up again only when the last one stops being usable.
    Camera* main = resolvedMain_.Get();
    if (main == nullptr || !main->IsActiveAndEnabled()) {
        main = Camera::Main(GetWorld());
        resolvedMain_ = main;
    }
    return main;
}

void FollowCamera::SetFollow(GameObject* target) {
    if (follow_.Get() != target) {
        snapPending_ = true;
    }
    follow_ = target;
}

void FollowCamera::SetFollow(Transform& target) {
    SetFollow(&target.GetGameObject());
}

float FollowCamera::OrthographicSize() const {
    if (lensSize_) {
        return *lensSize_;
    }
    const Camera* camera = DrivenCamera();
    return camera != nullptr ? camera->OrthographicSize() : 5.0f;
}

void FollowCamera::SetOrthographicSize(float size) {
    lensSize_ = std::max(size, kMinLensSize);
    if (Camera* camera = DrivenCamera()) {
        camera->SetOrthographicSize(size);
        lensSize_ = camera->OrthographicSize();
    }
}

void FollowCamera::SetConfiner(std::vector<Vector2> worldPoints) {
    localBorder_ = std::move(worldPoints);
    worldBorder_.SetPoints(localBorder_);
    borderOwner_ = nullptr;
    borderOwned_ = false;
}

void FollowCamera::SetConfiner(std::vector<Vector2> localPoints, GameObject& owner) {
    localBorder_ = std::move(localPoints);
    worldBorder_ = {};
    borderOwner_ = &owner;
    borderOwned_ = true;
}

void FollowCamera::ClearConfiner() {
    localBorder_.clear();
    worldBorder_ = {};
    borderOwner_ = nullptr;
    borderOwned_ = false;
}

CameraConfiner FollowCamera::Confiner() const {
    if (!borderOwned_) {
        return worldBorder_;
    }
    const GameObject* owner = borderOwner_.Get();
    if (owner == nullptr) {
        return {}; // the border's object is gone: nothing confines
    }
    std::vector<Vector2> world;
    world.reserve(localBorder_.size());
    for (const Vector2 p : localBorder_) {
        world.push_back(owner->GetTransform().TransformPoint(p).XY());
    }
    return CameraConfiner(std::move(world));
}

void FollowCamera::SnapToTarget() {
    Drive(0.0f, true);
}

void FollowCamera::OnEnable() {
    snapPending_ = true;
}

void FollowCamera::LateUpdate() {
    const TimeState& time = GetWorld().Time();
    Drive(ignoreTimeScale_ ? time.UnscaledDeltaTime() : time.DeltaTime(), snapPending_);
}

void FollowCamera::Drive(float deltaTime, bool snap) {
    Camera* camera = DrivenCamera();
    if (camera == nullptr) {
        return;
    }
    snapPending_ = false;
    if (lensSize_) {
        camera->SetOrthographicSize(*lensSize_);
    }
    Transform& cameraTransform = camera->GetTransform();
    const Vector3 current = cameraTransform.Position();
    Vector2 centre = current.XY() - appliedShake_;
    if (const GameObject* target = follow_.Get()) {
        const Vector2 goal = target->GetTransform().Position().XY() + offset_;
        if (snap || damping_ <= 0.0f) {
            centre = goal;
        } else {
            const float share = 1.0f - std::exp(-kCatchUpRate * deltaTime / damping_);
            centre = Vector2::Lerp(centre, goal, share);
        }
    }
    if (HasConfiner()) {
        centre = Confiner().Confine(centre, camera->HalfExtents());
    }
    appliedShake_ = shakeOffset_;
    cameraTransform.SetPosition({centre.x + appliedShake_.x, centre.y + appliedShake_.y, current.z});
    if (!cameraTransform.IsChildOf(GetTransform())) {
        // Keep the virtual camera where the view is, so anything reading its position agrees.
        GetTransform().SetPosition({centre.x, centre.y, GetTransform().Position().z});
    }
}

} // namespace engine
