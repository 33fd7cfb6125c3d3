#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

#include <string>

namespace engine {

// A texture drawn in the element's rectangle through a UV rectangle; moving the UV rectangle
// scrolls a wrapping texture.
class RawImage : public Graphic {
public:
    const std::string& TextureId() const { return textureId_; }
    void SetTextureId(std::string id) { textureId_ = std::move(id); }
    UiRect UvRect() const { return uvRect_; }
    void SetUvRect(UiRect rect) { uvRect_ = rect; }

private:
    std::string textureId_;
    UiRect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine
