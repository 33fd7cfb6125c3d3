#include "core/ui/ImageScroller.h"

#include "engine/core/World.h"

namespace vexium {

void ImageScroller::Update() {
    engine::RawImage* const image = image_.Get();
    if (image == nullptr) {
        return;
    }
    const float frame = static_cast<float>(GetWorld().Time().DeltaTime());
    engine::UiRect uv = image->UvRect();
    uv.x += x_ * frame;
    uv.y += y_ * frame;
    image->SetUvRect(uv);
}

} // namespace vexium
