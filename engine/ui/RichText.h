#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A stretch of text drawn in one style.
struct RichTextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;

    bool operator==(const RichTextRun&) const = default;
};

// Rich-text markup of labels: "<color=#RRGGBB>…</color>" or a colour name, "<b>", "<i>",
// "<size=…>" and the like, and "<br>" for a line break. Tag names are not case-sensitive; anything
// in angle brackets that is not a known tag stays in the text as written ("a <3 b").
class RichText {
public:
    // The text as shown: tags removed, "<br>" turned into a newline.
    static std::string Strip(std::string_view markup);
    // The shown text split into styled runs; `baseColor` is the colour outside colour tags.
    static std::vector<RichTextRun> Parse(std::string_view markup, Color baseColor = Color::White());
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "yellow", "grey"...).
    static std::optional<Color> ParseColor(std::string_view text);
};

} // namespace engine
