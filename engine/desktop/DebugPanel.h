#pragma once

namespace engine {
class World;
}

namespace engine::desktop {

// A developer panel the application lends the window: F1 asks it to open or close, and while it is
// open the window draws it each frame over the game as an immediate-mode window (Dear ImGui calls
// made from Build, between the overlay's frame start and its drawing). The panel decides what it
// shows and whether it can be open at all.
class DebugPanel {
public:
    virtual ~DebugPanel() = default;

    // F1 was pressed.
    virtual void Toggle(World& world) = 0;
    virtual bool IsOpen(World& world) = 0;
    // The panel's widgets of this frame.
    virtual void Build(World& world) = 0;
};

} // namespace engine::desktop
