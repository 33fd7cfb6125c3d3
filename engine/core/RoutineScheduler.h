#pragma once

#include "engine/core/Routine.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class TimeState;

// Runs the timed routines of every component of one world: once per frame after the per-frame
// updates, and after each physics step for routines that wait for it.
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
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const { return index_.size(); }

    void RunFramePass();
    void RunFixedStepPass();

private:
    friend struct Routine::ChildAwaiter;
    friend double routine_detail::GameTimeOf(const RoutineScheduler&);
    friend double routine_detail::RealTimeOf(const RoutineScheduler&);
    friend std::uint64_t routine_detail::FrameOf(const RoutineScheduler&);

    struct Record {
        std::uint64_t id = 0;
        std::uint64_t parent = 0;
        const Component* owner = nullptr;
        Routine::Handle handle;
        bool running = false; // inside resume() right now
        bool stopped = false;
    };

    std::uint64_t Launch(const Component& owner, Routine::Handle h, std::uint64_t parent);
    bool IsReady(const RoutineWait& wait, bool fixedPass) const;
    // Resumes one record; returns false when it has ended and must be dropped.
    void Resume(std::uint64_t id);
    void Finish(std::uint64_t id);
    void Compact();
    void RunPass(bool fixedPass);
    const Component* OwnerOf(std::uint64_t id) const;

    const TimeState& time_;
    std::vector<Record> records_;
    std::unordered_map<std::uint64_t, std::size_t> index_;
    std::uint64_t nextId_ = 1;
    int passDepth_ = 0;
    bool needsCompact_ = false;
};

} // namespace engine
