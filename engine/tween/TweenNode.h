#pragma once

// Internal to the tween library: the pooled record behind a Tween or Sequence handle.

#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTracks.h"
#include "engine/tween/TweenTypes.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace engine::tween_detail {

inline constexpr std::uint32_t kNoNode = std::numeric_limits<std::uint32_t>::max();

// One entry on a sequence's timeline: a nested tween or sequence, or a callback (index kNoNode).
struct SequenceItem {
    float start = 0.0f;  // where the child's own timeline begins on the sequence's timeline
    float length = 0.0f; // the child's full duration (0 for a callback)
    std::uint32_t index = kNoNode;
    std::uint32_t generation = 0;
    TweenCallback callback;
};

struct TweenNode {
    // Bumped on every kill, so that handles to the old tween see it as gone even once the slot is reused.
    std::uint32_t generation = 0;
    bool alive = false;
    bool isSequence = false;

    bool playing = false;
    bool started = false; // start values read, OnStart fired
    bool swept = false;   // the timeline's start has been passed since the last rewind to 0
    bool complete = false;
    bool delayDone = false;
    bool autoKill = true;
    bool unscaled = false;
    bool relative = false;

    std::uint32_t parent = kNoNode; // the sequence that owns this node
    TweenTargetKey target = nullptr;

    float delay = 0.0f;
    float delayElapsed = 0.0f;
    float duration = 0.0f; // one loop; for a sequence, the length of its timeline
    int loops = 1;         // -1: endless
    LoopType loopType = LoopType::Restart;
    double position = 0.0;      // on the full timeline, loops included, delay excluded
    std::int64_t loopsDone = 0; // loops completed at `position`

    Ease ease = Ease::Linear;
    bool customEaseParams = false;
    float easeOvershoot = 0.0f;
    float easePeriod = 0.0f;
    bool curveEase = false;
    AnimationCurve curve;

    TweenCallback onStart;
    TweenCallback onUpdate;
    TweenCallback onStepComplete;
    TweenCallback onComplete;
    TweenCallback onKill;

    Track track;

    // Sequences only.
    std::vector<SequenceItem> items; // sorted by start
    float lastInsertStart = 0.0f;    // where Join places the next child
    float tau = 0.0f;                // the eased time that the children were last moved to
};

// Whether the node is still the tween that a handle or a sequence item of this generation names.
inline bool StillAlive(const TweenNode& n, std::uint32_t generation) {
    return n.alive && n.generation == generation;
}

} // namespace engine::tween_detail
