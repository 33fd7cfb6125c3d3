#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

#include <string>
#include <vector>

namespace engine {

enum class TextAlignment {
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

// A text label. The text is kept exactly as written, markup included; `PlainText` is what a
// reader sees.
class Text : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // Without markup and with "<br>" as a newline; the text unchanged when rich text is off.
    std::string PlainText() const;
    // The shown text in styled runs, for drawing.
    std::vector<RichTextRun> Runs() const;

    bool RichTextEnabled() const { return richText_; }
    void SetRichTextEnabled(bool value) { richText_ = value; }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }

private:
    std::string text_;
    float fontSize_ = 36.0f;
    TextAlignment alignment_ = TextAlignment::UpperLeft;
    bool richText_ = true;
};

} // namespace engine
