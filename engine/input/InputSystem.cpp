#include "engine/input/InputSystem.h"

#include "engine/core/World.h"
#include "engine/input/InputAssetParser.h"
#include "engine/platform/Log.h"

#include <algorithm>

namespace engine {

InputSystem::InputSystem() = default;

InputSystem::~InputSystem() = default;

std::vector<InputDevice*> InputSystem::Devices() {
    return {&keyboard_, &mouse_, &touchscreen_, &gamepad_};
}

InputAssetLoadResult InputSystem::LoadAsset(std::string_view json) {
    InputAssetParseResult parsed = ParseInputAsset(json);
    if (!parsed.Ok()) {
        Log::Error(parsed.error);
        return {nullptr, std::move(parsed.error)};
    }
    return {&AddAsset(*std::move(parsed.asset)), {}};
}

InputActionAsset& InputSystem::AddAsset(InputAssetDescription description) {
    assets_.push_back(std::make_unique<InputActionAsset>(
        std::move(description), [this](const InputBindingPath& path) { return Resolve(path); }));
    return *assets_.back();
}

void InputSystem::RemoveAsset(const InputActionAsset& asset) {
    if (evaluating_) {
        pendingRemoval_.push_back(&asset);
        return;
    }
    std::erase_if(assets_, [&asset](const auto& owned) { return owned.get() == &asset; });
}

void InputSystem::RemovePendingAssets() {
    const std::vector<const InputActionAsset*> pending = std::move(pendingRemoval_);
    pendingRemoval_.clear();
    for (const InputActionAsset* asset : pending) {
        RemoveAsset(*asset);
    }
}

void InputSystem::RemoveFeeder(const InputFeeder& feeder) {
    std::erase_if(feeders_, [&feeder](const auto& owned) { return owned.get() == &feeder; });
}

std::vector<InputControlRef> InputSystem::Resolve(const InputBindingPath& path) {
    std::vector<InputControlRef> controls;
    bool knownDevice = false;
    for (InputDevice* device : Devices()) {
        if (path.layout != "*" && !device->MatchesLayout(path.layout)) {
            continue;
        }
        knownDevice = true;
        const auto control =
            path.usage.empty() ? device->FindControl(path.control) : device->FindUsage(path.usage);
        if (control) {
            controls.push_back(*control);
        }
    }
    if (controls.empty() && knownDevice && path.layout != "*" && path.usage.empty()) {
        const std::string text = "<" + path.layout + ">/" + path.control;
        if (warnedPaths_.insert(text).second) {
            Log::Warning("Input: no control " + text + "; its bindings read nothing");
        }
    }
    return controls;
}

void InputSystem::Evaluate() {
    if (evaluating_) {
        return;
    }
    evaluating_ = true;
    // By index: a listener may add assets while they are evaluated.
    for (std::size_t i = 0; i < assets_.size(); ++i) {
        if (std::find(pendingRemoval_.begin(), pendingRemoval_.end(), assets_[i].get()) ==
            pendingRemoval_.end()) {
            assets_[i]->Evaluate(now_);
        }
    }
    evaluating_ = false;
    RemovePendingAssets();
}

void InputSystem::EarlyUpdate(World& world) {
    now_ = world.Time().UnscaledTime();
    for (const auto& asset : assets_) {
        asset->BeginFrame();
    }
    for (std::size_t i = 0; i < feeders_.size(); ++i) {
        feeders_[i]->Poll(now_, *this);
    }
    Evaluate();
}

} // namespace engine
