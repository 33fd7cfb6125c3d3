/*
 * Breaks styled text into positioned pieces for drawing. LayOutText cuts each run into words,
 * stretches of spaces and newlines, and feeds them in order to a LineBuilder, which measures them
 * and decides where lines end. Finish then adds up the block's size.
 */
#include "engine/desktop/TextLayout.h"

#include <algorithm>

namespace engine::desktop {

namespace {

class LineBuilder {
public:
    // There is at least one line from the start, so empty text still yields a block one line high.
    LineBuilder(TextPainter& painter, float wrapWidth) : painter_(painter), wrapWidth_(wrapWidth) {
        block_.lines.emplace_back();
    }

    // A word (or a run of spaces) in one style; wraps before it when it would overflow.
    void Add(const std::string& word, TextStyle style, Color color) {
        if (word.empty()) {
            return;
        }
        const bool spaces = word.find_first_not_of(' ') == std::string::npos;
        const float width = painter_.Measure(word, style).x;
        TextLine& line = block_.lines.back();
        // An empty line takes the word whatever its width, otherwise a word wider than the box
        // would leave a blank line before it. With wrapWidth 100 and a line at 50, a word of 60
        // moves to the next line.
        if (wrapWidth_ > 0.0f && !line.pieces.empty() && line.width + width > wrapWidth_) {
            if (spaces) {
                return; // spaces at a break vanish
            }
            NewLine();
        }
        // Looked up again because NewLine may have moved the lines in memory, leaving the earlier
        // reference dangling.
        TextLine& target = block_.lines.back();
        if (spaces && target.pieces.empty() && block_.lines.size() > 1 && wrapped_) {
            return; // no leading spaces on a wrapped line
        }
        // Text in the same style and colour joins the previous piece, which is measured again as a
        // whole: kerning can make the joined width differ from the sum of its parts.
        if (!target.pieces.empty() && target.pieces.back().style == style &&
            target.pieces.back().color == color) {
            TextPiece& last = target.pieces.back();
            last.text += word;
            last.width = painter_.Measure(last.text, style).x;
        } else {
            target.pieces.push_back({word, style, color, target.width, width});
        }
        target.width = target.pieces.back().x + target.pieces.back().width;
        wrapped_ = false;
    }

    void Break() {
        NewLine();
        wrapped_ = false;
    }

    // Moves the block out, so the builder is spent afterwards.
    TextBlock Finish(int pixels) {
        block_.lineHeight = painter_.LineHeight({pixels, false, false});
        for (const TextLine& line : block_.lines) {
            block_.width = std::max(block_.width, line.width);
        }
        return std::move(block_);
    }

private:
    void NewLine() {
        block_.lines.emplace_back();
        wrapped_ = true;
    }

    TextPainter& painter_;
    float wrapWidth_;
    TextBlock block_;
    bool wrapped_ = false;
};

} // namespace

TextBlock LayOutText(TextPainter& painter, const std::vector<RichTextRun>& runs, int pixels,
                     float wrapWidth) {
    LineBuilder builder(painter, wrapWidth);
    for (const RichTextRun& run : runs) {
        const TextStyle style{pixels, run.bold, run.italic};
        std::string word;
        bool inSpaces = false;
        // For "ab  cd\ne" this adds "ab", two spaces and "cd", breaks, and adds "e" after the
        // loop. Going byte by byte is fine for UTF-8, whose multi-byte characters contain neither
        // a space nor a newline byte.
        for (const char c : run.text) {
            if (c == '\n') {
                builder.Add(word, style, run.color);
                word.clear();
                builder.Break();
                continue;
            }
            const bool space = c == ' ';
            if (!word.empty() && space != inSpaces) {
                builder.Add(word, style, run.color);
                word.clear();
            }
            inSpaces = space;
            word += c;
        }
        builder.Add(word, style, run.color);
    }
    return builder.Finish(pixels);
}

} // namespace engine::desktop
