#pragma once

#include "engine/core/Routine.h"

#include <cstdint>
#include <vector>

namespace engine {

class Component;
class TimeState;

// Runs the timed routines of every component of one world: once per frame after the per-frame
// updates, and after each physics step for routines that wait for it.
//
// Routines live in reused slots; a routine's id is its slot and the slot's generation, so a handle
// to an ended routine reads as not running without any lookup table. Each component heads a list
// of its own routines, so stopping them costs what the component runs, not what the world runs.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time) : time_(time) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    // Stops the routine and any child it is waiting on. Stopping an ended routine does nothing.
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const { return Find(handle.Id()) != nullptr; }
    std::size_t RunningCount() const { return records_.size() - free_.size(); }

    void RunFramePass();
    void RunFixedStepPass();

private:
    friend struct Routine::ChildAwaiter;
    friend double routine_detail::GameTimeOf(const RoutineScheduler&);
    friend double routine_detail::RealTimeOf(const RoutineScheduler&);
    friend std::uint64_t routine_detail::FrameOf(const RoutineScheduler&);

    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    struct Record {
        std::uint32_t generation = 1; // the id's high half; bumped when the slot is freed
        const Component* owner = nullptr;
        Routine::Handle handle;  // empty while the slot is free
        std::uint64_t child = 0; // the routine it started with co_await and waits on
        // The owner's routines, in start order.
        std::uint32_t ownerPrevious = kNone;
        std::uint32_t ownerNext = kNone;
        bool running = false; // inside resume() right now
        bool stopped = false;
        // What the routine waits for, copied from its promise after each resume, so that a pass
        // tells the routines that are not ready without touching their frames.
        RoutineWait::Kind waitKind = RoutineWait::Kind::None;
        double waitUntil = 0.0;
        std::uint64_t waitFrame = 0;
    };

    static std::uint32_t SlotOf(std::uint64_t id) { return static_cast<std::uint32_t>(id); }
    static std::uint64_t IdOf(std::uint32_t slot, std::uint32_t generation) {
        return (static_cast<std::uint64_t>(generation) << 32) | slot;
    }
    Record* Find(std::uint64_t id);
    const Record* Find(std::uint64_t id) const;

    std::uint64_t Launch(const Component& owner, Routine::Handle h, std::uint64_t parent);
    bool IsReady(const Record& record, bool fixedPass) const;
    void Resume(std::uint64_t id);
    void Finish(std::uint64_t id);
    void SetWait(Record& record, RoutineWait::Kind kind);
    void Link(std::uint32_t slot);
    void Unlink(std::uint32_t slot);
    void RunPass(bool fixedPass);
    const Component* OwnerOf(std::uint64_t id) const;

    const TimeState& time_;
    std::vector<Record> records_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint64_t> order_;    // ids in start order; ended ones are dropped between passes
    std::vector<std::uint64_t> stopping_; // scratch of StopAll
    // Routines whose wait is the next physics step: while none is, a step's pass has nothing to do
    // and skips the walk over every routine.
    std::size_t fixedStepWaits_ = 0;
    int passDepth_ = 0;
    bool needsCompact_ = false;
};

} // namespace engine
