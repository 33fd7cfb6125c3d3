#include "weapons/AmmoVisualUnit.h"

#include <string>

namespace vexium {

void AmmoVisualUnit::UpdateAmmoCount(int count) {
    const std::string text = count >= kEndlessCount ? "\u221E" : std::to_string(count);
    if (engine::TextMesh* const mesh = textMesh_.Get()) {
        mesh->SetText(text);
    }
    if (engine::TextMesh* const shadow = textMeshShadow_.Get()) {
        shadow->SetText(text);
    }
}

} // namespace vexium
