#include "engine/render/TextMesh.h"

#include "engine/core/World.h"
#include "engine/render/RendererRegistry.h"

namespace engine {

void TextMesh::OnEnable() {
    JoinRendererRegistry(*this);
}

void TextMesh::OnDisable() {
    LeaveRendererRegistry(*this);
}

} // namespace engine
