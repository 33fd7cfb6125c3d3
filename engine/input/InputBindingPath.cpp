#include "engine/input/InputBindingPath.h"

#include "engine/input/InputNames.h"

#include <algorithm>

namespace engine {

namespace {

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '*' || c == '-' || c == '.';
}

bool IsName(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsNameCharacter);
}

// Splits "<Layout>rest" or "*rest" into the lower-case layout and the rest.
std::optional<std::string> ParseLayoutPrefix(std::string_view& text, std::string& error) {
    if (text.starts_with('*')) {
        text.remove_prefix(1);
        return std::string("*");
    }
    if (!text.starts_with('<')) {
        error = "must start with a device layout in angle brackets, as in <Keyboard>/w";
        return std::nullopt;
    }
    const auto close = text.find('>');
    if (close == std::string_view::npos) {
        error = "has no '>' closing its device layout";
        return std::nullopt;
    }
    const std::string_view layout = text.substr(1, close - 1);
    if (!IsName(layout)) {
        error = "has an empty or malformed device layout";
        return std::nullopt;
    }
    text.remove_prefix(close + 1);
    return ToLowerAscii(layout);
}

} // namespace

std::optional<InputBindingPath> InputBindingPath::Parse(std::string_view text, std::string& error) {
    std::string_view rest = text;
    auto layout = ParseLayoutPrefix(rest, error);
    if (!layout) {
        return std::nullopt;
    }
    if (!rest.starts_with('/') || rest.size() == 1) {
        error = "names no control after its device, as in <Keyboard>/w";
        return std::nullopt;
    }
    rest.remove_prefix(1);
    InputBindingPath path;
    path.layout = *std::move(layout);
    if (rest.starts_with('{')) {
        if (!rest.ends_with('}') || !IsName(rest.substr(1, rest.size() - 2))) {
            error = "has a malformed usage; write it as {Submit}";
            return std::nullopt;
        }
        path.usage = ToLowerAscii(rest.substr(1, rest.size() - 2));
        return path;
    }
    for (std::string_view segments = rest; !segments.empty();) {
        const auto slash = segments.find('/');
        if (!IsName(segments.substr(0, slash))) {
            error = "has an empty or malformed control name";
            return std::nullopt;
        }
        segments = slash == std::string_view::npos ? std::string_view() : segments.substr(slash + 1);
        if (slash != std::string_view::npos && segments.empty()) {
            error = "ends with '/'";
            return std::nullopt;
        }
    }
    path.control = ToLowerAscii(rest);
    return path;
}

std::optional<std::string> InputBindingPath::ParseDevice(std::string_view text, std::string& error) {
    std::string_view rest = text;
    auto layout = ParseLayoutPrefix(rest, error);
    if (!layout) {
        return std::nullopt;
    }
    if (!rest.empty()) {
        error = "names more than a device; write it as <Keyboard>";
        return std::nullopt;
    }
    return layout;
}

} // namespace engine
