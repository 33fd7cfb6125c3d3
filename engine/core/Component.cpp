#include "engine/core/Component.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

Component::~Component() = default;

void Component::Skip(ComponentHook hook) {
    skippedHooks_ |= HookBit(hook);
    if ((HookBit(hook) & kContactHookBits) != 0 && owner_ != nullptr) {
        owner_->MarkContactHooksDirty();
    }
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    World& world = GetWorld();
    if (enabled) {
        if (awoken_ && owner_->ActiveInHierarchy()) {
            world.EnableComponent(*this);
        }
    } else {
        world.DisableComponent(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!activeAndEnabled_) {
        Log::Warning("Routine not started: component on '" + owner_->Name() + "' is inactive");
        return {};
    }
    return GetWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    GetWorld().Routines().Stop(handle);
}
void Component::StopAllRoutines() {
    GetWorld().Routines().StopAll(*this);
}
bool Component::IsRoutineRunning(RoutineHandle handle) const {
    return GetWorld().Routines().IsRunning(handle);
}

CancellationToken Component::DestroyCancellationToken() const {
    if (!destroyCancellation_) {
        destroyCancellation_ = std::make_unique<CancellationTokenSource>();
        if (destroyed_) {
            destroyCancellation_->Cancel();
        }
    }
    return destroyCancellation_->Token();
}

void Component::Invoke(std::function<void()> action, double delay, int tag) {
    World& world = GetWorld();
    world.invokes_.push_back({Ref<Component>(this), tag, world.Time().Time() + delay, std::move(action)});
}

void Component::CancelInvoke(int tag) {
    for (auto& inv : GetWorld().invokes_) {
        if (inv.owner == this && inv.tag == tag) {
            inv.action = nullptr;
        }
    }
}

void Component::CancelInvoke() {
    for (auto& inv : GetWorld().invokes_) {
        if (inv.owner == this) {
            inv.action = nullptr;
        }
    }
}

bool Component::IsInvoking(int tag) const {
    for (const auto& inv : GetWorld().invokes_) {
        if (inv.owner == this && inv.tag == tag && inv.action) {
            return true;
        }
    }
    return false;
}

} // namespace engine
