#include "engine/render/SpriteRenderer.h"

namespace engine {

void SpriteRenderer::SetMaterial(std::string materialName) {
    if (materialName == materialName_) {
        return;
    }
    materialName_ = std::move(materialName);
    material_.Clear();
}

} // namespace engine
