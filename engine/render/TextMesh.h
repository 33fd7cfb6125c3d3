#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <string>

namespace engine {

enum class TextMeshAlignment { Left, Center, Right };

// Which point of the text block sits at the object's position.
enum class TextMeshAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Text drawn in the world at its object's transform (a counter beside a figure), sorted with the
// sprites.
class TextMesh : public Component {
public:
    TextMesh() = default;
    explicit TextMesh(std::string text) : text_(std::move(text)) {}

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // Font asset id; empty is the default font.
    const std::string& Font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }
    // Points; 0 uses the font's own size.
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size > 0 ? size : 0; }
    // World units per font unit.
    float CharacterSize() const { return characterSize_; }
    void SetCharacterSize(float size) { characterSize_ = size; }
    TextMeshAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextMeshAlignment alignment) { alignment_ = alignment; }
    TextMeshAnchor Anchor() const { return anchor_; }
    void SetAnchor(TextMeshAnchor anchor) { anchor_ = anchor; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string text_;
    Color color_ = Color::White();
    std::string font_;
    int fontSize_ = 0;
    float characterSize_ = 1.0f;
    TextMeshAlignment alignment_ = TextMeshAlignment::Left;
    TextMeshAnchor anchor_ = TextMeshAnchor::UpperLeft;
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
};

} // namespace engine
