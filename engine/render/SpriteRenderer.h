#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/MaterialProperties.h"

#include <string>
#include <string_view>

namespace engine {

// A sprite drawn at its object's transform: which picture (an asset id; empty draws nothing),
// its tint, mirroring, drawing order, size and its own material values. Headless it is state for
// tests and for the desktop drawing; an enabled renderer on an active object is visible.
class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string sprite) : sprite_(std::move(sprite)) {}

    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    bool HasSprite() const { return !sprite_.empty(); }

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    // Higher orders draw on top, within the sorting layer.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }

    // Drawing size in world units before the transform's scale.
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }

    // The material by asset id (empty: the default sprite material). Assigning another material
    // drops this renderer's property values, as they belonged to the old material's copy.
    const std::string& MaterialName() const { return materialName_; }
    void SetMaterial(std::string materialName);

    void SetMaterialFloat(std::string_view name, float value) { material_.SetFloat(name, value); }
    void SetMaterialFloat(int id, float value) { material_.SetFloat(id, value); }
    float GetMaterialFloat(std::string_view name, float fallback = 0.0f) const {
        return material_.GetFloat(name, fallback);
    }
    float GetMaterialFloat(int id, float fallback = 0.0f) const { return material_.GetFloat(id, fallback); }
    void SetMaterialColor(std::string_view name, Color value) { material_.SetColor(name, value); }
    void SetMaterialColor(int id, Color value) { material_.SetColor(id, value); }
    Color GetMaterialColor(std::string_view name, Color fallback = Color::White()) const {
        return material_.GetColor(name, fallback);
    }
    Color GetMaterialColor(int id, Color fallback = Color::White()) const {
        return material_.GetColor(id, fallback);
    }
    MaterialProperties& Material() { return material_; }
    const MaterialProperties& Material() const { return material_; }

    // Enabled, on an active object, with a sprite.
    bool IsVisible() const { return IsActiveAndEnabled() && HasSprite(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
    Vector2 size_ = Vector2::One();
    std::string materialName_;
    MaterialProperties material_;
};

} // namespace engine
