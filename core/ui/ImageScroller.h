#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RawImage.h"

namespace vexium {

// Scrolls a wrapping texture endlessly: every frame its UV rectangle moves by (x, y) UV units per
// second of game time, keeping its size.
class ImageScroller : public engine::Component {
public:
    // Scene set-up.
    void SetImage(engine::RawImage& image) { image_ = image; }
    void SetSpeed(float x, float y) {
        x_ = x;
        y_ = y;
    }

private:
    void Update() override;

    engine::Ref<engine::RawImage> image_;
    float x_ = 0.0f;
    float y_ = 0.0f;
};

} // namespace vexium
