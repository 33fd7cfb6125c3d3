#pragma once

#include "engine/core/Component.h"
#include "engine/core/Screen.h"
#include "engine/math/Vector.h"

namespace engine {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

// Sets the scale factor of the root canvas on its object, so layouts made for one resolution fit
// other screens.
class CanvasScaler : public Component {
public:
    CanvasScaleMode ScaleMode() const { return scaleMode_; }
    void SetScaleMode(CanvasScaleMode mode) { scaleMode_ = mode; }
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
    ScreenMatchMode MatchMode() const { return matchMode_; }
    void SetMatchMode(ScreenMatchMode mode) { matchMode_ = mode; }
    // 0 follows the width, 1 the height, values between blend the two.
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    // The factor of the constant-pixel-size mode.
    float ConstantScaleFactor() const { return constantFactor_; }
    void SetConstantScaleFactor(float factor) { constantFactor_ = factor > 0.0f ? factor : 1.0f; }

    float ComputeScaleFactor(const Screen& screen) const;

private:
    CanvasScaleMode scaleMode_ = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0.0f;
    float constantFactor_ = 1.0f;
};

} // namespace engine
