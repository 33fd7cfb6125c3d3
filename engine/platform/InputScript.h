#pragma once

#include "engine/math/Vector.h"
#include "engine/platform/InputEvent.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Timed input written as text, to drive the game without a person. One event per line; "#" starts a
// comment, blank lines are ignored; the first field is the time in seconds since start, and times
// never decrease:
//
//     0.5 move 0.0 1.0          # the move vector, until the next move
//     1.0 down 200 400          # pointer down at a screen position in pixels
//     1.1 drag 220 400          # the held pointer moves
//     1.2 up 220 400
//     2.0 key Escape down
//     2.1 key Escape up
//     3.0 click Play Button     # a UI click by element name (the rest of the line)
class InputScript {
public:
    struct ParseResult {
        std::vector<InputEvent> events;
        // "line N: ..." when the text is not a valid script; then events is empty.
        std::string error;

        bool Ok() const { return error.empty(); }
    };

    // A script file is read by LoadInputScriptFile (engine/app/InputScriptFile.h).
    static ParseResult Parse(std::string_view text);
};

// A plain input device that replays scripted events as time passes.
class ScriptedInputSource {
public:
    ScriptedInputSource() = default;
    // Events are replayed in time order (events of equal time in the given order).
    explicit ScriptedInputSource(std::vector<InputEvent> events);

    // Appends, in order, every event that became due (time <= now) since the last poll.
    void Poll(double now, std::vector<InputEvent>& out);

    // The move vector of the last Move event polled so far; zero before the first.
    Vector2 CurrentMove() const { return currentMove_; }
    // Whether every event has been delivered.
    bool Finished() const { return next_ == events_.size(); }
    // The time of the last event, 0 for an empty script.
    double Duration() const { return events_.empty() ? 0.0 : events_.back().time; }
    std::size_t Remaining() const { return events_.size() - next_; }

private:
    std::vector<InputEvent> events_;
    std::size_t next_ = 0;
    Vector2 currentMove_;
};

} // namespace engine
