#include "core/input/VexiumInputActions.h"

#include "engine/core/World.h"
#include "engine/input/InputAssetParser.h"
#include "engine/input/InputNames.h"
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>

namespace vexium {

namespace {

constexpr std::array<std::string_view, 10> kUiActionNames = {"Navigate",
                                                             "Submit",
                                                             "Cancel",
                                                             "Point",
                                                             "Click",
                                                             "ScrollWheel",
                                                             "MiddleClick",
                                                             "RightClick",
                                                             "TrackedDevicePosition",
                                                             "TrackedDeviceOrientation"};

engine::InputSystem& InputOf(engine::World& world) {
    return world.System<engine::InputSystem>();
}

std::string TextOf(const engine::World& world) {
    std::optional<std::string> text = world.Assets().LoadText(VexiumInputActions::kAssetPath);
    if (!text) {
        throw std::runtime_error("VexiumInputActions: cannot read " +
                                 std::string(VexiumInputActions::kAssetPath));
    }
    return *std::move(text);
}

engine::InputActionMap& RequireMap(engine::InputActionAsset& asset, std::string_view name) {
    engine::InputActionMap* const map = asset.FindActionMap(name);
    if (map == nullptr) {
        throw std::runtime_error("VexiumInputActions: the asset has no map " + std::string(name));
    }
    return *map;
}

engine::InputAction& RequireAction(engine::InputActionMap& map, std::string_view name) {
    engine::InputAction* const action = map.FindAction(name);
    if (action == nullptr) {
        throw std::runtime_error("VexiumInputActions: the map " + map.Name() + " has no action " +
                                 std::string(name));
    }
    return *action;
}

// Calls one operation of a callback target for every notification of an action, as long as the
// target lives (a target that is an engine object is watched; any other must unregister first).
void Subscribe(engine::InputAction& action, VexiumInputActions::IPlayerActions* target,
               void (VexiumInputActions::IPlayerActions::*operation)(const engine::InputActionContext&),
               std::vector<engine::Connection>& connections) {
    const auto* const object = dynamic_cast<const engine::Object*>(target);
    const bool watched = object != nullptr;
    const engine::LifeWatch life = watched ? object->LifeToken() : engine::LifeWatch{};
    const auto call = [target, operation, watched, life](const engine::InputActionContext& context) {
        if (watched && life.Expired()) {
            return;
        }
        (target->*operation)(context);
    };
    connections.push_back(action.started.Connect(call));
    connections.push_back(action.performed.Connect(call));
    connections.push_back(action.canceled.Connect(call));
}

} // namespace

std::string VexiumInputActions::CheckAsset(std::string_view json) {
    const engine::InputAssetParseResult parsed = engine::ParseInputAsset(json);
    if (!parsed.Ok()) {
        return parsed.error;
    }
    const auto findMap = [&parsed](std::string_view name) -> const engine::InputActionMapDescription* {
        for (const engine::InputActionMapDescription& map : parsed.asset->maps) {
            if (engine::EqualsNoCase(map.name, name)) {
                return &map;
            }
        }
        return nullptr;
    };
    const auto lacking = [&findMap](std::string_view mapName,
                                    const std::vector<std::string_view>& actions) -> std::string {
        const engine::InputActionMapDescription* const map = findMap(mapName);
        if (map == nullptr) {
            return "the asset has no map " + std::string(mapName);
        }
        for (const std::string_view action : actions) {
            if (std::none_of(map->actions.begin(), map->actions.end(),
                             [action](const engine::InputActionDescription& a) {
                                 return engine::EqualsNoCase(a.name, action);
                             })) {
                return "the map " + std::string(mapName) + " has no action " + std::string(action);
            }
        }
        return {};
    };
    if (std::string problem = lacking("Player", {"Move", "ScreenTouch"}); !problem.empty()) {
        return problem;
    }
    return lacking("UI", std::vector<std::string_view>(kUiActionNames.begin(), kUiActionNames.end()));
}

VexiumInputActions::VexiumInputActions(engine::World& world)
    : VexiumInputActions(InputOf(world), TextOf(world)) {}

VexiumInputActions::VexiumInputActions(engine::InputSystem& input, std::string_view json) {
    engine::InputActionAsset& asset = Load(input, json);
    asset_.Reset(&asset);
    engine::InputActionMap& player = RequireMap(asset, "Player");
    player_.Reset(&player);
    playerMove_.Reset(&RequireAction(player, "Move"));
    playerScreenTouch_.Reset(&RequireAction(player, "ScreenTouch"));
    engine::InputActionMap& ui = RequireMap(asset, "UI");
    ui_.Reset(&ui);
    for (const std::string_view name : kUiActionNames) {
        uiActions_.emplace_back(&RequireAction(ui, name));
    }
}

engine::InputActionAsset& VexiumInputActions::Load(engine::InputSystem& input, std::string_view json) {
    const engine::InputAssetLoadResult loaded = input.LoadAsset(json);
    if (!loaded.Ok()) {
        throw std::runtime_error("VexiumInputActions: " + loaded.error);
    }
    return *loaded.asset;
}

void VexiumInputActions::Dispose(engine::InputSystem& input) {
    playerActionsCallbackInterfaces_.clear();
    if (engine::InputActionAsset* const asset = asset_.Get()) {
        input.RemoveAsset(*asset);
    }
    asset_.Reset();
    player_.Reset();
    playerMove_.Reset();
    playerScreenTouch_.Reset();
    ui_.Reset();
    uiActions_.clear();
}

const engine::InputControlScheme& VexiumInputActions::Scheme(int& index, std::string_view name) {
    engine::InputActionAsset& asset = Asset();
    if (index == -1) {
        index = asset.FindControlSchemeIndex(name);
    }
    if (index < 0) {
        throw std::out_of_range("VexiumInputActions: no control scheme " + std::string(name));
    }
    return asset.ControlSchemes().at(static_cast<std::size_t>(index));
}

VexiumInputActions::CallbackTarget* VexiumInputActions::FindTarget(const IPlayerActions* target) {
    const auto it =
        std::find_if(playerActionsCallbackInterfaces_.begin(), playerActionsCallbackInterfaces_.end(),
                     [target](const CallbackTarget& entry) { return entry.target == target; });
    return it != playerActionsCallbackInterfaces_.end() ? &*it : nullptr;
}

std::vector<VexiumInputActions::IPlayerActions*> VexiumInputActions::PlayerCallbackTargets() const {
    std::vector<IPlayerActions*> out;
    for (const CallbackTarget& entry : playerActionsCallbackInterfaces_) {
        out.push_back(entry.target);
    }
    return out;
}

void VexiumInputActions::PlayerActions::AddCallbacks(IPlayerActions* target) const {
    if (target == nullptr || wrapper_->FindTarget(target) != nullptr) {
        return;
    }
    CallbackTarget entry{target, {}};
    Subscribe(Move(), target, &IPlayerActions::OnMove, entry.connections);
    Subscribe(ScreenTouch(), target, &IPlayerActions::OnScreenTouch, entry.connections);
    wrapper_->playerActionsCallbackInterfaces_.push_back(std::move(entry));
}

void VexiumInputActions::PlayerActions::UnregisterCallbacks(IPlayerActions* target) const {
    if (CallbackTarget* const entry = wrapper_->FindTarget(target)) {
        entry->connections.clear();
    }
}

void VexiumInputActions::PlayerActions::SetCallbacks(IPlayerActions* target) const {
    for (CallbackTarget& entry : wrapper_->playerActionsCallbackInterfaces_) {
        entry.connections.clear();
    }
    wrapper_->playerActionsCallbackInterfaces_.clear();
    AddCallbacks(target);
}

} // namespace vexium
