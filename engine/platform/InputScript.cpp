#include "engine/platform/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace engine {

namespace {

constexpr std::string_view kSpace = " \t\r\v\f";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

// Splits off the next whitespace-separated word.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    const auto end = rest.find_first_of(kSpace);
    const std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    return word;
}

std::optional<double> ParseNumber(std::string_view word) {
    double value = 0.0;
    const auto* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

struct LineError {
    std::string message;
};

class LineParser {
public:
    explicit LineParser(std::string_view rest) : rest_(rest) {}

    std::string_view Word() { return NextWord(rest_); }
    std::string_view Rest() const { return Trim(rest_); }

    std::optional<double> Number(std::string_view what, std::string& error) {
        const std::string_view word = Word();
        if (word.empty()) {
            error = "missing " + std::string(what);
            return std::nullopt;
        }
        const auto value = ParseNumber(word);
        if (!value) {
            error = "bad " + std::string(what) + " '" + std::string(word) + "'";
        }
        return value;
    }

    std::optional<Vector2> Pair(std::string_view what, std::string& error) {
        const auto x = Number(std::string(what) + " x", error);
        if (!x) {
            return std::nullopt;
        }
        const auto y = Number(std::string(what) + " y", error);
        if (!y) {
            return std::nullopt;
        }
        return Vector2{static_cast<float>(*x), static_cast<float>(*y)};
    }

private:
    std::string_view rest_;
};

// Parses one non-empty line (comment already removed) into an event, or sets `error`.
std::optional<InputEvent> ParseLine(std::string_view line, std::string& error) {
    LineParser parser(line);
    const auto time = parser.Number("time", error);
    if (!time) {
        return std::nullopt;
    }
    if (*time < 0.0) {
        error = "negative time";
        return std::nullopt;
    }
    InputEvent event;
    event.time = *time;
    const std::string_view verb = parser.Word();
    if (verb.empty()) {
        error = "missing event after the time";
        return std::nullopt;
    }
    if (verb == "move" || verb == "down" || verb == "drag" || verb == "up") {
        const auto vector = parser.Pair(verb == "move" ? "move" : "position", error);
        if (!vector) {
            return std::nullopt;
        }
        event.vector = *vector;
        event.kind = verb == "move"   ? InputEventKind::Move
                     : verb == "down" ? InputEventKind::PointerDown
                     : verb == "drag" ? InputEventKind::PointerDrag
                                      : InputEventKind::PointerUp;
    } else if (verb == "key") {
        const std::string_view name = parser.Word();
        const std::string_view state = parser.Word();
        if (name.empty() || state.empty()) {
            error = "expected 'key <name> down' or 'key <name> up'";
            return std::nullopt;
        }
        if (state != "down" && state != "up") {
            error = "key state must be 'down' or 'up', not '" + std::string(state) + "'";
            return std::nullopt;
        }
        event.kind = state == "down" ? InputEventKind::KeyDown : InputEventKind::KeyUp;
        event.name = std::string(name);
    } else if (verb == "click") {
        const std::string_view name = parser.Rest();
        if (name.empty()) {
            error = "missing element name after 'click'";
            return std::nullopt;
        }
        event.kind = InputEventKind::Click;
        event.name = std::string(name);
        return event;
    } else {
        error = "unknown event '" + std::string(verb) + "'";
        return std::nullopt;
    }
    if (const std::string_view extra = parser.Rest(); !extra.empty()) {
        error = "unexpected '" + std::string(extra) + "' at the end";
        return std::nullopt;
    }
    return event;
}

} // namespace

InputScript::ParseResult InputScript::Parse(std::string_view text) {
    ParseResult result;
    std::size_t lineNumber = 0;
    double previousTime = 0.0;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        ++lineNumber;
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty()) {
            continue;
        }
        std::string error;
        auto event = ParseLine(line, error);
        if (!event) {
            return ParseResult{{}, "line " + std::to_string(lineNumber) + ": " + error};
        }
        if (!result.events.empty() && event->time < previousTime) {
            return ParseResult{{},
                               "line " + std::to_string(lineNumber) + ": time " +
                                   std::string(line.substr(0, line.find_first_of(kSpace))) +
                                   " is earlier than the previous event's"};
        }
        previousTime = event->time;
        result.events.push_back(std::move(*event));
    }
    return result;
}

ScriptedInputSource::ScriptedInputSource(std::vector<InputEvent> events) : events_(std::move(events)) {
    std::stable_sort(events_.begin(), events_.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.time < b.time; });
}

void ScriptedInputSource::Poll(double now, std::vector<InputEvent>& out) {
    while (next_ < events_.size() && events_[next_].time <= now) {
        const InputEvent& event = events_[next_++];
        if (event.kind == InputEventKind::Move) {
            currentMove_ = event.vector;
        }
        out.push_back(event);
    }
}

} // namespace engine
