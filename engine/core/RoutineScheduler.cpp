#include "engine/core/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/TimeState.h"
#include "engine/platform/Log.h"

#include <algorithm>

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
            r.handle.destroy();
        }
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.Valid()) {
        return {};
    }
    return RoutineHandle{Launch(owner, routine.Release(), 0)};
}

std::uint64_t RoutineScheduler::Launch(const Component& owner, Routine::Handle h, std::uint64_t parent) {
    const std::uint64_t id = nextId_++;
    h.promise().scheduler = this;
    h.promise().id = id;
    index_[id] = records_.size();
    records_.push_back(Record{id, parent, &owner, h, false, false});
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
    const auto it = index_.find(id);
    return it != index_.end() ? records_[it->second].owner : nullptr;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return index_.contains(handle.Id());
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    const auto it = index_.find(handle.Id());
    if (it == index_.end()) {
        return;
    }
    Record& r = records_[it->second];
    if (r.stopped) {
        return;
    }
    r.stopped = true;
    const std::uint64_t id = r.id;
    if (!r.running) {
        Finish(id);
    }
    // Children run on behalf of their parent; they end with it.
    std::vector<std::uint64_t> children;
    for (const Record& c : records_) {
        if (c.handle && c.parent == id) {
            children.push_back(c.id);
        }
    }
    for (const std::uint64_t child : children) {
        Stop(RoutineHandle{child});
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    std::vector<std::uint64_t> ids;
    for (const Record& r : records_) {
        if (r.handle && r.owner == &owner) {
            ids.push_back(r.id);
        }
    }
    for (const std::uint64_t id : ids) {
        Stop(RoutineHandle{id});
    }
}

void RoutineScheduler::Finish(std::uint64_t id) {
    const auto it = index_.find(id);
    if (it == index_.end()) {
        return;
    }
    Record& r = records_[it->second];
    const Routine::Handle h = std::exchange(r.handle, {});
    index_.erase(it);
    needsCompact_ = true;
    h.destroy();
    if (passDepth_ == 0) {
        Compact();
    }
}

void RoutineScheduler::Resume(std::uint64_t id) {
    auto it = index_.find(id);
    if (it == index_.end()) {
        return;
    }
    const Routine::Handle h = records_[it->second].handle;
    records_[it->second].running = true;
    h.promise().wait = {};
    ++passDepth_;
    h.resume();
    --passDepth_;
    it = index_.find(id);
    Record& r = records_[it->second];
    r.running = false;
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
    } else if (r.stopped) {
        Finish(id);
    }
}

bool RoutineScheduler::IsReady(const RoutineWait& wait, bool fixedPass) const {
    using K = RoutineWait::Kind;
    if (fixedPass) {
        return wait.kind == K::FixedStep;
    }
    switch (wait.kind) {
    case K::None:
        return true;
    case K::NextFrame:
        return time_.FrameCount() > wait.frame;
    case K::GameTime:
        return time_.Time() >= wait.until;
    case K::RealTime:
        return time_.UnscaledTime() >= wait.until;
    case K::FixedStep:
        return false;
    case K::Until:
        return wait.predicate ? wait.predicate() : true;
    case K::Child:
        return !index_.contains(wait.child);
    }
    return false;
}

void RoutineScheduler::RunPass(bool fixedPass) {
    ++passDepth_;
    // Routines started during this pass wait for the next one.
    const std::size_t count = records_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!records_[i].handle || records_[i].running || records_[i].stopped) {
            continue;
        }
        const std::uint64_t id = records_[i].id;
        if (IsReady(records_[i].handle.promise().wait, fixedPass)) {
            Resume(id);
        }
    }
    --passDepth_;
    if (passDepth_ == 0 && needsCompact_) {
        Compact();
    }
}

void RoutineScheduler::RunFramePass() {
    RunPass(false);
}
void RoutineScheduler::RunFixedStepPass() {
    RunPass(true);
}

void RoutineScheduler::Compact() {
    std::erase_if(records_, [](const Record& r) { return !r.handle; });
    index_.clear();
    for (std::size_t i = 0; i < records_.size(); ++i) {
        index_[records_[i].id] = i;
    }
    needsCompact_ = false;
}

} // namespace engine
