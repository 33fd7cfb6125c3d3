#include "engine/render/SpriteRenderer.h"

#include "engine/core/World.h"
#include "engine/render/RendererRegistry.h"

namespace engine {

void SpriteRenderer::OnEnable() {
    JoinRendererRegistry(*this);
}

void SpriteRenderer::OnDisable() {
    LeaveRendererRegistry(*this);
}

void SpriteRenderer::SetMaterial(std::string materialName) {
    if (materialName == materialName_) {
        return;
    }
    materialName_ = std::move(materialName);
    material_.Clear();
}

} // namespace engine
