#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionContext.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputAssetDescription.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class InputDevice;
class InputSystem;
class World;
} // namespace engine

namespace vexium {

// The game's input actions: the asset "VexiumInputActions" (the data file at kAssetPath) built in
// the world's input system, with its "Player" map (Move, ScreenTouch) and its "UI" map, and the
// registration of Player callback targets. Maps, actions and the asset are held through engine
// references: should the input system go away first, the wrapper throws on use instead of
// dangling.
class VexiumInputActions {
public:
    // Relative to the assets root.
    static constexpr std::string_view kAssetPath = "Input/VexiumInputActions.json";

    // Receives every notification (started, performed, canceled) of the Player actions.
    class IPlayerActions {
    public:
        virtual ~IPlayerActions() = default;
        virtual void OnMove(const engine::InputActionContext& context) = 0;
        virtual void OnScreenTouch(const engine::InputActionContext& context) = 0;
    };

    // A view of the "Player" map.
    class PlayerActions {
    public:
        explicit PlayerActions(VexiumInputActions& wrapper) : wrapper_(&wrapper) {}

        engine::InputAction& Move() const { return Require(wrapper_->playerMove_); }
        engine::InputAction& ScreenTouch() const { return Require(wrapper_->playerScreenTouch_); }
        engine::InputActionMap& Get() const { return Require(wrapper_->player_); }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool Enabled() const { return Get().Enabled(); }

        // Nothing for no target or a target already registered; otherwise registers it and
        // subscribes its OnMove to the three notifications of Move and its OnScreenTouch to
        // those of ScreenTouch. A target that is an engine object is never called once destroyed.
        void AddCallbacks(IPlayerActions* target) const;
        // Ends the six subscriptions of the target; it stays registered.
        void UnregisterCallbacks(IPlayerActions* target) const;
        // Unregisters every registered target, forgets them all, then AddCallbacks(target).
        void SetCallbacks(IPlayerActions* target) const;

    private:
        VexiumInputActions* wrapper_;
    };

    // A view of the "UI" map; the game never enables it.
    class UIActions {
    public:
        explicit UIActions(VexiumInputActions& wrapper) : wrapper_(&wrapper) {}

        engine::InputAction& Navigate() const { return Action(0); }
        engine::InputAction& Submit() const { return Action(1); }
        engine::InputAction& Cancel() const { return Action(2); }
        engine::InputAction& Point() const { return Action(3); }
        engine::InputAction& Click() const { return Action(4); }
        engine::InputAction& ScrollWheel() const { return Action(5); }
        engine::InputAction& MiddleClick() const { return Action(6); }
        engine::InputAction& RightClick() const { return Action(7); }
        engine::InputAction& TrackedDevicePosition() const { return Action(8); }
        engine::InputAction& TrackedDeviceOrientation() const { return Action(9); }
        engine::InputActionMap& Get() const { return Require(wrapper_->ui_); }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool Enabled() const { return Get().Enabled(); }

    private:
        engine::InputAction& Action(std::size_t index) const {
            return Require(wrapper_->uiActions_.at(index));
        }

        VexiumInputActions* wrapper_;
    };

    // Why an asset text cannot serve the game: it is no sound input asset, or it lacks a map or an
    // action the game names. Empty when it will do. Needs no input system, so the file can be checked
    // before the game starts.
    static std::string CheckAsset(std::string_view json);

    // Builds the asset from the game's input file, read from the world's assets, in the world's
    // input system. Throws std::logic_error when the world has no input system, std::runtime_error
    // when the file is missing or not a valid asset, or lacks a map or action the game names.
    explicit VexiumInputActions(engine::World& world);
    // The same from an asset text.
    VexiumInputActions(engine::InputSystem& input, std::string_view json);
    VexiumInputActions(const VexiumInputActions&) = delete;
    VexiumInputActions& operator=(const VexiumInputActions&) = delete;
    ~VexiumInputActions() = default;

    engine::InputActionAsset& Asset() const { return Require(asset_); }
    PlayerActions Player() { return PlayerActions(*this); }
    UIActions UI() { return UIActions(*this); }

    // Ends every callback subscription and removes the asset from the input system; the wrapper is
    // unusable afterwards.
    void Dispose(engine::InputSystem& input);

    // Pass-through to the asset.
    void SetBindingMask(std::optional<std::string> bindingGroup) {
        Asset().SetBindingMask(std::move(bindingGroup));
    }
    void SetDevices(std::optional<std::vector<const engine::InputDevice*>> devices) {
        Asset().SetDevices(std::move(devices));
    }
    const std::vector<engine::InputControlScheme>& ControlSchemes() const { return Asset().ControlSchemes(); }
    std::vector<engine::InputAction*> Actions() const { return Asset().Actions(); }

    // The control schemes by name, each index looked up once.
    const engine::InputControlScheme& KeyboardMouseScheme() {
        return Scheme(keyboardMouseSchemeIndex_, "Keyboard&Mouse");
    }
    const engine::InputControlScheme& GamepadScheme() { return Scheme(gamepadSchemeIndex_, "Gamepad"); }
    const engine::InputControlScheme& TouchScheme() { return Scheme(touchSchemeIndex_, "Touch"); }
    const engine::InputControlScheme& JoystickScheme() { return Scheme(joystickSchemeIndex_, "Joystick"); }
    const engine::InputControlScheme& XRScheme() { return Scheme(xrSchemeIndex_, "XR"); }

    // The registered Player callback targets, in registration order.
    std::vector<IPlayerActions*> PlayerCallbackTargets() const;

private:
    struct CallbackTarget {
        IPlayerActions* target;
        std::vector<engine::Connection> connections;
    };

    template <class T> static T& Require(const engine::Ref<T>& ref) {
        T* const object = ref.Get();
        if (object == nullptr) {
            throw std::logic_error("VexiumInputActions: the input asset is gone");
        }
        return *object;
    }
    static engine::InputActionAsset& Load(engine::InputSystem& input, std::string_view json);
    const engine::InputControlScheme& Scheme(int& index, std::string_view name);
    CallbackTarget* FindTarget(const IPlayerActions* target);

    engine::Ref<engine::InputActionAsset> asset_;
    engine::Ref<engine::InputActionMap> player_;
    std::vector<CallbackTarget> playerActionsCallbackInterfaces_;
    engine::Ref<engine::InputAction> playerMove_;
    engine::Ref<engine::InputAction> playerScreenTouch_;
    engine::Ref<engine::InputActionMap> ui_;
    std::vector<engine::Ref<engine::InputAction>> uiActions_;
    int keyboardMouseSchemeIndex_ = -1;
    int gamepadSchemeIndex_ = -1;
    int touchSchemeIndex_ = -1;
    int joystickSchemeIndex_ = -1;
    int xrSchemeIndex_ = -1;
};

} // namespace vexium
