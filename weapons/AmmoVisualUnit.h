#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace vexium {

// One ammo counter over the hero: the count, its shadow and the icon beside them.
class AmmoVisualUnit : public engine::Component {
public:
    // Counts from this on show as endless.
    static constexpr int kEndlessCount = 9999;

    // Template set-up.
    void SetTextMeshes(engine::TextMesh& text, engine::TextMesh& shadow) {
        textMesh_.Reset(&text);
        textMeshShadow_.Reset(&shadow);
    }
    void SetIconRenderer(engine::SpriteRenderer& icon) { iconRenderer_.Reset(&icon); }

    engine::SpriteRenderer* IconRenderer() const { return iconRenderer_.Get(); }
    // Both texts show the count, or "∞" from kEndlessCount on.
    void UpdateAmmoCount(int count);

private:
    engine::Ref<engine::TextMesh> textMesh_;
    engine::Ref<engine::TextMesh> textMeshShadow_;
    engine::Ref<engine::SpriteRenderer> iconRenderer_;
};

} // namespace vexium
