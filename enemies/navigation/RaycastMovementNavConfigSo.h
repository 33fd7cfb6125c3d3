#pragma once

#include "engine/physics/LayerMask.h"

namespace vexium {

// The shared settings of the enemies' ray-fan navigation.
struct RaycastMovementNavConfigSo {
    // Seconds between direction checks.
    float checkDelay = 0.35f;
    // Rays per check, fanned out around the straight line to the target.
    int raysCount = 5;
    float rayLength = 2.0f;
    // Degrees between neighbouring rays.
    float raysOffsetEulerAngle = 5.0f;
    // What blocks a ray.
    engine::LayerMask interactionLayer;
    // Whether a debug view draws the rays.
    bool needToDrawRaycastGizmos = true;

    float CheckDelay() const { return checkDelay; }
    int RaysCount() const { return raysCount; }
    float RayLength() const { return rayLength; }
    float RaysOffsetEulerAngle() const { return raysOffsetEulerAngle; }
    engine::LayerMask InteractionLayer() const { return interactionLayer; }
    bool NeedToDrawRaycastGizmos() const { return needToDrawRaycastGizmos; }
};

} // namespace vexium
