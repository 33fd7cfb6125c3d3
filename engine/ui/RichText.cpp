#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <utility>

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"white", 0xffffff},   {"yellow", 0xffff00},
}};

// Tags that only change how text is laid out or styled; they are removed from the shown text.
constexpr std::array<std::string_view, 27> kStyleTags{
    "size",        "alpha",  "mark",      "sup",       "sub",       "font",     "material",
    "align",       "nobr",   "lowercase", "uppercase", "smallcaps", "cspace",   "indent",
    "line-height", "margin", "voffset",   "width",     "style",     "link",     "u",
    "s",           "pos",    "space",     "mspace",    "rotate",    "gradient",
};

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

struct Tag {
    bool closing = false;
    std::string name;
    std::string value;
};

// Reads the inside of "<...>"; empty when it does not look like a tag.
std::optional<Tag> ReadTag(std::string_view inner) {
    Tag tag;
    if (!inner.empty() && inner.front() == '/') {
        tag.closing = true;
        inner.remove_prefix(1);
    }
    while (!inner.empty() && (inner.back() == '/' || inner.back() == ' ')) {
        inner.remove_suffix(1); // "<br/>", "<br />"
    }
    std::size_t n = 0;
    while (n < inner.size() && (std::isalpha(static_cast<unsigned char>(inner[n])) != 0 || inner[n] == '-')) {
        ++n;
    }
    if (n == 0) {
        return std::nullopt;
    }
    tag.name = Lower(inner.substr(0, n));
    std::string_view rest = inner.substr(n);
    if (!rest.empty()) {
        if (rest.front() != '=') {
            return std::nullopt;
        }
        rest.remove_prefix(1);
        if (rest.size() >= 2 && (rest.front() == '"' || rest.front() == '\'') &&
            rest.back() == rest.front()) {
            rest = rest.substr(1, rest.size() - 2);
        }
        tag.value = std::string(rest);
    }
    return tag;
}

// Walks the markup, calling `text(chars)` for shown text and `style(tag)` for each known tag;
// `style` returns false to have the tag kept as text.
template <class TextFn, class StyleFn> void Walk(std::string_view markup, TextFn&& text, StyleFn&& style) {
    std::size_t i = 0;
    while (i < markup.size()) {
        const std::size_t open = markup.find('<', i);
        if (open == std::string_view::npos) {
            text(markup.substr(i));
            return;
        }
        if (open > i) {
            text(markup.substr(i, open - i));
        }
        const std::size_t close = markup.find('>', open + 1);
        if (close != std::string_view::npos) {
            if (const auto tag = ReadTag(markup.substr(open + 1, close - open - 1)); tag && style(*tag)) {
                i = close + 1;
                continue;
            }
        }
        text(markup.substr(open, 1));
        i = open + 1;
    }
}

bool IsStyleTag(const std::string& name) {
    return std::find(kStyleTags.begin(), kStyleTags.end(), name) != kStyleTags.end();
}

} // namespace

std::optional<Color> RichText::ParseColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        const std::string_view hex = text.substr(1);
        std::array<int, 4> channel{0, 0, 0, 255};
        const bool shortForm = hex.size() == 3 || hex.size() == 4;
        const bool longForm = hex.size() == 6 || hex.size() == 8;
        if (!shortForm && !longForm) {
            return std::nullopt;
        }
        const std::size_t width = shortForm ? 1 : 2;
        for (std::size_t c = 0; c * width < hex.size(); ++c) {
            int value = 0;
            for (std::size_t k = 0; k < width; ++k) {
                const int d = HexDigit(hex[c * width + k]);
                if (d < 0) {
                    return std::nullopt;
                }
                value = value * 16 + d;
            }
            channel[c] = shortForm ? value * 17 : value;
        }
        return Color::FromBytes(static_cast<std::uint8_t>(channel[0]), static_cast<std::uint8_t>(channel[1]),
                                static_cast<std::uint8_t>(channel[2]), static_cast<std::uint8_t>(channel[3]));
    }
    const std::string name = Lower(text);
    for (const NamedColor& named : kNamedColors) {
        if (named.name == name) {
            return Color::FromBytes(static_cast<std::uint8_t>(named.rgb >> 16),
                                    static_cast<std::uint8_t>(named.rgb >> 8),
                                    static_cast<std::uint8_t>(named.rgb));
        }
    }
    return std::nullopt;
}

std::string RichText::Strip(std::string_view markup) {
    std::string out;
    out.reserve(markup.size());
    Walk(
        markup, [&](std::string_view chars) { out.append(chars); },
        [&](const Tag& tag) {
            if (tag.name == "br") {
                if (!tag.closing) {
                    out.push_back('\n');
                }
                return true;
            }
            if (tag.name == "color") {
                return tag.closing || ParseColor(tag.value).has_value();
            }
            return tag.name == "b" || tag.name == "i" || IsStyleTag(tag.name);
        });
    return out;
}

std::vector<RichTextRun> RichText::Parse(std::string_view markup, Color baseColor) {
    std::vector<RichTextRun> runs;
    std::vector<Color> colors{baseColor};
    int bold = 0;
    int italic = 0;
    auto append = [&](std::string_view chars) {
        RichTextRun style{{}, colors.back(), bold > 0, italic > 0};
        if (runs.empty() || runs.back().color != style.color || runs.back().bold != style.bold ||
            runs.back().italic != style.italic) {
            runs.push_back(std::move(style));
        }
        runs.back().text.append(chars);
    };
    auto nest = [](int& depth, bool closing) { depth = closing ? std::max(0, depth - 1) : depth + 1; };
    Walk(markup, append, [&](const Tag& tag) {
        if (tag.name == "br") {
            if (!tag.closing) {
                append("\n");
            }
            return true;
        }
        if (tag.name == "color") {
            if (tag.closing) {
                if (colors.size() > 1) {
                    colors.pop_back();
                }
                return true;
            }
            const auto color = ParseColor(tag.value);
            if (color) {
                colors.push_back(*color);
            }
            return color.has_value();
        }
        if (tag.name == "b") {
            nest(bold, tag.closing);
            return true;
        }
        if (tag.name == "i") {
            nest(italic, tag.closing);
            return true;
        }
        return IsStyleTag(tag.name);
    });
    return runs;
}

} // namespace engine
