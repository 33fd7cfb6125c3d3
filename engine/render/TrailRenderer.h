#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/AnimatedComponent.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct TrailPoint {
    Vector3 position;
    float age = 0.0f; // seconds since it was laid
};

// The fading line an object leaves behind. While emitting it lays a point wherever its object
// has moved at least MinVertexDistance since the last one (a still object lays none); points older than
// Time() seconds of game time vanish. Clear() wipes the line, as a pooled object must when it reappears
// elsewhere.
class TrailRenderer : public AnimatedComponent {
public:
    // Seconds a point lives.
    float Time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds > 0.0f ? seconds : 0.0f; }
    bool Emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }
    float MinVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float distance) { minVertexDistance_ = distance > 0.0f ? distance : 0.0f; }
    float StartWidth() const { return startWidth_; }
    void SetStartWidth(float width) { startWidth_ = width; }
    float EndWidth() const { return endWidth_; }
    void SetEndWidth(float width) { endWidth_ = width; }
    Color StartColor() const { return startColor_; }
    void SetStartColor(Color color) { startColor_ = color; }
    Color EndColor() const { return endColor_; }
    void SetEndColor(Color color) { endColor_ = color; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }

    // Wipes the line; the next frame starts a new one where the object is.
    void Clear() {
        points_.clear();
        lastLaid_.reset();
    }
    // Oldest first.
    const std::vector<TrailPoint>& Points() const { return points_; }
    int PositionCount() const { return static_cast<int>(points_.size()); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float scaledDelta, float unscaledDelta) override;

private:
    float time_ = 5.0f;
    bool emitting_ = true;
    float minVertexDistance_ = 0.1f;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White();
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
    std::vector<TrailPoint> points_;
    std::optional<Vector3> lastLaid_; // where the newest point went, even once it has faded
};

} // namespace engine
