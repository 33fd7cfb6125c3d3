#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputAssetDescription.h"
#include "engine/input/InputFeeder.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct InputAssetLoadResult {
    // Owned by the input system; null when the text was not a valid asset.
    InputActionAsset* asset = nullptr;
    std::string error;

    bool Ok() const { return asset != nullptr; }
};

// The world's input: the devices (one keyboard, mouse, touch screen and gamepad), the feeders
// that write them, and the input assets whose actions read them. At the start of each frame,
// before any component runs, it lets the feeders write and then evaluates every enabled action,
// so the frame's Update sees the frame's input and the action callbacks have already run.
class InputSystem : public EngineSystem {
public:
    SystemOrder Order() const override { return SystemOrder::Devices; }
    InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;
    ~InputSystem() override;

    Keyboard& GetKeyboard() { return keyboard_; }
    Mouse& GetMouse() { return mouse_; }
    Touchscreen& GetTouchscreen() { return touchscreen_; }
    Gamepad& GetGamepad() { return gamepad_; }
    std::vector<InputDevice*> Devices();

    // Parses an asset (see ParseInputAsset for the format) and keeps it; on failure logs and
    // returns the error.
    InputAssetLoadResult LoadAsset(std::string_view json);
    InputActionAsset& AddAsset(InputAssetDescription description);
    // Destroys the asset (at the end of the current evaluation when called from a callback).
    void RemoveAsset(const InputActionAsset& asset);
    const std::vector<std::unique_ptr<InputActionAsset>>& Assets() const { return assets_; }

    template <class T, class... Args> T& AddFeeder(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        feeders_.push_back(std::move(owned));
        return ref;
    }
    void RemoveFeeder(const InputFeeder& feeder);

    // The controls a binding path reads on these devices. A path naming a known device but none
    // of its controls is logged once, as it is most likely misspelt.
    std::vector<InputControlRef> Resolve(const InputBindingPath& path);

    // Evaluates every enabled action on the devices' state now. Called by EarlyUpdate; feeders
    // call it between events. Ignored when called from inside an action callback.
    void Evaluate();
    // The real time of the current input update.
    double Now() const { return now_; }

    void EarlyUpdate(World& world) override;

private:
    void RemovePendingAssets();

    InputChangeCounter changes_;
    Keyboard keyboard_{changes_};
    Mouse mouse_{changes_};
    Touchscreen touchscreen_{changes_};
    Gamepad gamepad_{changes_};
    std::vector<std::unique_ptr<InputActionAsset>> assets_;
    std::vector<const InputActionAsset*> pendingRemoval_;
    std::vector<std::unique_ptr<InputFeeder>> feeders_;
    std::set<std::string, std::less<>> warnedPaths_;
    double now_ = 0.0;
    bool evaluating_ = false;
};

} // namespace engine
