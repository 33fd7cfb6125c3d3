#include "engine/render/TrailRenderer.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RendererRegistry.h"

namespace engine {

void TrailRenderer::OnEnable() {
    AnimatedComponent::OnEnable();
    JoinRendererRegistry(*this);
}

void TrailRenderer::OnDisable() {
    AnimatedComponent::OnDisable();
    LeaveRendererRegistry(*this);
}

void TrailRenderer::Advance(float scaledDelta, float /*unscaledDelta*/) {
    for (TrailPoint& p : points_) {
        p.age += scaledDelta;
    }
    std::erase_if(points_, [this](const TrailPoint& p) { return p.age > time_; });
    if (!emitting_) {
        return;
    }
    const Vector3 here = GetTransform().Position();
    if (!lastLaid_ || Vector3::Distance(*lastLaid_, here) >= minVertexDistance_) {
        points_.push_back({here, 0.0f});
        lastLaid_ = here;
    }
}

} // namespace engine
