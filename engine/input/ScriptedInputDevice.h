#pragma once

#include "engine/input/InputFeeder.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/InputScript.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

// Replays a timed input script into the input system's devices, as a player would: the move
// vector drives the gamepad's left stick (where an on-screen stick writes too), pointer events
// press, drag and release the touch screen (or the mouse's left button), keys go to the
// keyboard. Each event is applied on its own and the actions evaluated after it, so events
// falling in one frame are all seen. Clicks on interface elements by name go to the click hook.
class ScriptedInputDevice : public InputFeeder {
public:
    enum class Pointer { Touchscreen, Mouse };

    explicit ScriptedInputDevice(std::vector<InputEvent> events, Pointer pointer = Pointer::Touchscreen);

    // Receives the element name of each click event (the interface layer clicks the button).
    // Without one, clicks are logged and dropped.
    void SetOnClick(std::function<void(std::string_view)> onClick) { onClick_ = std::move(onClick); }
    // Offered each key event (name, down) before the keyboard; true keeps it from the keyboard
    // (the window's own keys).
    void SetOnKey(std::function<bool(std::string_view, bool)> onKey) { onKey_ = std::move(onKey); }

    void Poll(double now, InputSystem& input) override;

    bool Finished() const { return source_.Finished(); }
    std::size_t Remaining() const { return source_.Remaining(); }
    double Duration() const { return source_.Duration(); }

private:
    void Apply(const InputEvent& event, InputSystem& input);

    ScriptedInputSource source_;
    Pointer pointer_;
    std::function<void(std::string_view)> onClick_;
    std::function<bool(std::string_view, bool)> onKey_;
};

} // namespace engine
