#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = std::clamp(match, 0.0f, 1.0f);
}

float CanvasScaler::ComputeScaleFactor(const Screen& screen) const {
    if (scaleMode_ == CanvasScaleMode::ConstantPixelSize) {
        return constantFactor_;
    }
    if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f || screen.width <= 0 ||
        screen.height <= 0) {
        return 1.0f;
    }
    const float byWidth = static_cast<float>(screen.width) / referenceResolution_.x;
    const float byHeight = static_cast<float>(screen.height) / referenceResolution_.y;
    switch (matchMode_) {
    case ScreenMatchMode::Expand:
        return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
        return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    // Blending in log space makes a half-way match treat a screen twice as wide and half as tall
    // as the reference like the reference itself.
    const float logScale = std::log2(byWidth) + (std::log2(byHeight) - std::log2(byWidth)) * match_;
    return std::exp2(logScale);
}

} // namespace engine
