#pragma once

#include "engine/camera/Camera.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

#include <optional>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// A virtual camera: each LateUpdate (after the targets have moved in Update and the physics
// steps) it moves a Camera towards its follow target, keeps the view inside a confining border
// and applies its lens size. It drives the camera given to SetCamera, else the Camera on its own
// object, else the main camera. The camera keeps its own z.
//
// The first drive after enabling, or after a new follow target is set, jumps to the target;
// later ones close the gap with the damping. SnapToTarget() jumps at once (after a teleport).
class FollowCamera : public Component {
public:
    void SetCamera(Camera* camera) { camera_ = camera; }
    // The camera this drives now, or nullptr.
    Camera* DrivenCamera() const;

    void SetFollow(GameObject* target);
    void SetFollow(Transform& target);
    GameObject* Follow() const { return follow_.Get(); }
    // Added to the target's position.
    Vector2 FollowOffset() const { return offset_; }
    void SetFollowOffset(Vector2 offset) { offset_ = offset; }
    // A displacement of the view on top of the follow and the border (a shake): it moves the camera
    // without changing where the follow is heading, so taking it away leaves no drift.
    Vector2 ShakeOffset() const { return shakeOffset_; }
    void SetShakeOffset(Vector2 offset) { shakeOffset_ = offset; }

    // Seconds to close about 99% of the gap to the target; 0 follows exactly.
    float Damping() const { return damping_; }
    void SetDamping(float seconds) { damping_ = seconds > 0.0f ? seconds : 0.0f; }
    // Follow on real time, so the camera still moves while the game is paused.
    bool IgnoreTimeScale() const { return ignoreTimeScale_; }
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }

    // The lens: half the view's height in world units, applied to the driven camera at once and
    // on every drive. Until set, the camera's own size is used.
    float OrthographicSize() const;
    void SetOrthographicSize(float size);

    // The border, as points of a polygon in world units.
    void SetConfiner(std::vector<Vector2> worldPoints);
    // The border as points local to `owner`'s transform, so it follows that object if it moves.
    void SetConfiner(std::vector<Vector2> localPoints, GameObject& owner);
    void ClearConfiner();
    bool HasConfiner() const { return !localBorder_.empty(); }
    // The border in world units as of now.
    CameraConfiner Confiner() const;

    // Jumps to the (confined) target now.
    void SnapToTarget();

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Drive(float deltaTime, bool snap);

    Ref<Camera> camera_;
    mutable Ref<Camera> resolvedMain_; // cache of the main camera when none was given
    Ref<GameObject> follow_;
    Vector2 offset_;
    Vector2 shakeOffset_;
    // The shake offset the camera's position holds now.
    Vector2 appliedShake_;
    float damping_ = 0.0f;
    bool ignoreTimeScale_ = false;
    std::optional<float> lensSize_;
    std::vector<Vector2> localBorder_;
    CameraConfiner worldBorder_;  // the border when it was given in world units
    Ref<GameObject> borderOwner_; // empty: the border is in world units
    bool borderOwned_ = false;    // whether the border was given relative to an object
    bool snapPending_ = true;
};

} // namespace engine
