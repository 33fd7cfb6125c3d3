#include "engine/ui/Text.h"

namespace engine {

std::string Text::PlainText() const {
    return richText_ ? RichText::Strip(text_) : text_;
}

std::vector<RichTextRun> Text::Runs() const {
    if (!richText_) {
        return {RichTextRun{text_, GetColor(), false, false}};
    }
    return RichText::Parse(text_, GetColor());
}

} // namespace engine
