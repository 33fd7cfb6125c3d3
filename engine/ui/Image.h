#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class ImageFillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A sprite drawn in the element's rectangle, tinted by the colour. A filled image shows only the
// part given by the fill amount: a bar (horizontal or vertical) or a pie (radial). The fill origin
// is the edge or corner the fill grows from: for a horizontal fill 0 left and 1 right; vertical 0
// bottom and 1 top; radial 360 0 bottom, 1 right, 2 top and 3 left.
class Image : public Graphic {
public:
    // The sprite's asset id; empty for a plain coloured rectangle.
    const std::string& SpriteId() const { return spriteId_; }
    void SetSpriteId(std::string id) { spriteId_ = std::move(id); }
    bool HasSprite() const { return !spriteId_.empty(); }

    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    ImageFillMethod FillMethod() const { return fillMethod_; }
    void SetFillMethod(ImageFillMethod method) { fillMethod_ = method; }
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value) { fillClockwise_ = value; }
    // Kept in [0, 1].
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }

private:
    std::string spriteId_;
    ImageType type_ = ImageType::Simple;
    ImageFillMethod fillMethod_ = ImageFillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

} // namespace engine
