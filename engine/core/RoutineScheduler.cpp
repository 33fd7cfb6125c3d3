#include "engine/core/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/TimeState.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <utility>

namespace engine {

double routine_detail::GameTimeOf(const RoutineScheduler& s) {
    return s.time_.Time();
}
double routine_detail::RealTimeOf(const RoutineScheduler& s) {
    return s.time_.UnscaledTime();
}
std::uint64_t routine_detail::FrameOf(const RoutineScheduler& s) {
    return s.time_.FrameCount();
}

RoutineScheduler::~RoutineScheduler() {
    for (Record& r : records_) {
        if (r.handle) {
            std::exchange(r.handle, {}).destroy();
        }
    }
}

RoutineScheduler::Record* RoutineScheduler::Find(std::uint64_t id) {
    const std::uint32_t slot = SlotOf(id);
    if (slot >= records_.size()) {
        return nullptr;
    }
    Record& r = records_[slot];
    return r.handle && r.generation == static_cast<std::uint32_t>(id >> 32) ? &r : nullptr;
}

const RoutineScheduler::Record* RoutineScheduler::Find(std::uint64_t id) const {
    return const_cast<RoutineScheduler*>(this)->Find(id);
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.Valid()) {
        return {};
    }
    return RoutineHandle{Launch(owner, routine.Release(), 0)};
}

void RoutineScheduler::SetWait(Record& record, RoutineWait::Kind kind) {
    using K = RoutineWait::Kind;
    fixedStepWaits_ += static_cast<std::size_t>(kind == K::FixedStep);
    fixedStepWaits_ -= static_cast<std::size_t>(record.waitKind == K::FixedStep);
    record.waitKind = kind;
}

void RoutineScheduler::Link(std::uint32_t slot) {
    Record& r = records_[slot];
    const Component& owner = *r.owner;
    r.ownerPrevious = owner.routineTail_;
    r.ownerNext = kNone;
    if (owner.routineTail_ != kNone) {
        records_[owner.routineTail_].ownerNext = slot;
    } else {
        owner.routineHead_ = slot;
    }
    owner.routineTail_ = slot;
}

void RoutineScheduler::Unlink(std::uint32_t slot) {
    Record& r = records_[slot];
    const Component& owner = *r.owner;
    if (r.ownerPrevious != kNone) {
        records_[r.ownerPrevious].ownerNext = r.ownerNext;
    } else {
        owner.routineHead_ = r.ownerNext;
    }
    if (r.ownerNext != kNone) {
        records_[r.ownerNext].ownerPrevious = r.ownerPrevious;
    } else {
        owner.routineTail_ = r.ownerPrevious;
    }
    r.ownerPrevious = kNone;
    r.ownerNext = kNone;
}

std::uint64_t RoutineScheduler::Launch(const Component& owner, Routine::Handle h, std::uint64_t parent) {
    std::uint32_t slot = 0;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(records_.size());
        records_.emplace_back();
    }
    Record& r = records_[slot];
    const std::uint32_t generation = r.generation;
    r = Record{};
    r.generation = generation;
    r.owner = &owner;
    r.handle = h;
    Link(slot);
    const std::uint64_t id = IdOf(slot, generation);
    if (Record* p = Find(parent)) {
        p->child = id;
    }
    h.promise().scheduler = this;
    h.promise().id = id;
    order_.push_back(id);
    Resume(id);
    return id;
}

void Routine::ChildAwaiter::await_suspend(Routine::Handle parent) {
    RoutineScheduler& s = *parent.promise().scheduler;
    const std::uint64_t parentId = parent.promise().id;
    const Component* owner = s.OwnerOf(parentId);
    const std::uint64_t childId =
        child.Valid() && owner != nullptr ? s.Launch(*owner, child.Release(), parentId) : 0;
    parent.promise().wait = {RoutineWait::Kind::Child, 0.0, 0, childId, {}};
}

const Component* RoutineScheduler::OwnerOf(std::uint64_t id) const {
    const Record* r = Find(id);
    return r != nullptr ? r->owner : nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    Record* r = Find(handle.Id());
    if (r == nullptr || r->stopped) {
        return;
    }
    r->stopped = true;
    // Children run on behalf of their parent; they end with it.
    const std::uint64_t child = r->child;
    if (!r->running) {
        Finish(handle.Id());
    }
    if (child != 0) {
        Stop(RoutineHandle{child});
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    if (owner.routineHead_ == kNone) {
        return;
    }
    // Stopping one may end others of the list (its child): work from the ids.
    std::vector<std::uint64_t> ids = std::exchange(stopping_, {});
    ids.clear();
    for (std::uint32_t slot = owner.routineHead_; slot != kNone; slot = records_[slot].ownerNext) {
        ids.push_back(IdOf(slot, records_[slot].generation));
    }
    for (const std::uint64_t id : ids) {
        Stop(RoutineHandle{id});
    }
    stopping_ = std::move(ids);
}

void RoutineScheduler::Finish(std::uint64_t id) {
    Record* r = Find(id);
    if (r == nullptr) {
        return;
    }
    const std::uint32_t slot = SlotOf(id);
    Unlink(slot);
    SetWait(*r, RoutineWait::Kind::None);
    const Routine::Handle h = std::exchange(r->handle, {});
    ++r->generation;
    r->owner = nullptr;
    r->child = 0;
    needsCompact_ = true;
    // The frame's destructors may start or stop routines: the slot is free only after them.
    h.destroy();
    free_.push_back(slot);
}

void RoutineScheduler::Resume(std::uint64_t id) {
    Record* r = Find(id);
    if (r == nullptr) {
        return;
    }
    const std::uint32_t slot = SlotOf(id);
    const Routine::Handle h = r->handle;
    r->running = true;
    h.promise().wait = {};
    ++passDepth_;
    h.resume();
    --passDepth_;
    Record& after = records_[slot]; // the resumed code may have grown the table
    after.running = false;
    const RoutineWait& wait = h.promise().wait;
    SetWait(after, wait.kind);
    after.waitUntil = wait.until;
    after.waitFrame = wait.frame;
    if (h.done()) {
        if (h.promise().error) {
            try {
                std::rethrow_exception(h.promise().error);
            } catch (const std::exception& e) {
                Log::Error(std::string("Routine ended by an exception: ") + e.what());
            } catch (...) {
                Log::Error("Routine ended by an unknown exception");
            }
        }
        Finish(id);
    } else if (after.stopped) {
        Finish(id);
    }
}

bool RoutineScheduler::IsReady(const Record& record, bool fixedPass) const {
    using K = RoutineWait::Kind;
    if (fixedPass) {
        return record.waitKind == K::FixedStep;
    }
    switch (record.waitKind) {
    case K::None:
        return true;
    case K::NextFrame:
        return time_.FrameCount() > record.waitFrame;
    case K::GameTime:
        return time_.Time() >= record.waitUntil;
    case K::RealTime:
        return time_.UnscaledTime() >= record.waitUntil;
    case K::FixedStep:
        return false;
    case K::Until: {
        const RoutineWait& wait = record.handle.promise().wait;
        return wait.predicate && *wait.predicate ? (*wait.predicate)() : true;
    }
    case K::Child:
        return Find(record.handle.promise().wait.child) == nullptr;
    }
    return false;
}

void RoutineScheduler::RunPass(bool fixedPass) {
    if (fixedPass && fixedStepWaits_ == 0) {
        return;
    }
    ++passDepth_;
    // Routines started during this pass wait for the next one.
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t id = order_[i];
        const Record* r = Find(id);
        if (r == nullptr || r->running || r->stopped) {
            continue;
        }
        if (IsReady(*r, fixedPass)) {
            Resume(id);
        }
    }
    --passDepth_;
    // Ended routines leave the start order once per pass, not one by one.
    if (passDepth_ == 0 && needsCompact_) {
        std::erase_if(order_, [this](std::uint64_t each) { return Find(each) == nullptr; });
        needsCompact_ = false;
    }
}

void RoutineScheduler::RunFramePass() {
    RunPass(false);
}
void RoutineScheduler::RunFixedStepPass() {
    RunPass(true);
}

} // namespace engine
