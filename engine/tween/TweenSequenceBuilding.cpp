// Building a sequence's timeline in TweenSystem: nesting tweens, intervals and callbacks.

#include "engine/tween/TweenSystem.h"

#include "engine/tween/TweenTiming.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::tween_detail {

namespace {

void InsertSorted(std::vector<SequenceItem>& items, SequenceItem item, bool beforeEqual) {
    const auto byStart = [](const SequenceItem& a, const SequenceItem& b) { return a.start < b.start; };
    const auto at = beforeEqual ? std::lower_bound(items.begin(), items.end(), item, byStart)
                                : std::upper_bound(items.begin(), items.end(), item, byStart);
    items.insert(at, std::move(item));
}

void Shift(TweenNode& sequence, float by) {
    for (SequenceItem& item : sequence.items) {
        item.start += by;
    }
    sequence.lastInsertStart += by;
    sequence.duration += by;
}

float NonNegative(float value) {
    return std::isfinite(value) ? std::max(value, 0.0f) : 0.0f;
}

// Where an item placed `at` begins on the sequence's timeline. A prepended item goes to the front,
// and what was there moves back by the item's `length` to make room for it.
float PlaceOnTimeline(TweenNode& sequence, InsertAt at, float time, float length) {
    switch (at) {
    case InsertAt::Append:
        return sequence.duration;
    case InsertAt::Join:
        return sequence.lastInsertStart;
    case InsertAt::Time:
        return NonNegative(time);
    case InsertAt::Prepend:
        Shift(sequence, length);
        return 0.0f;
    }
    return 0.0f;
}

} // namespace

void TweenSystem::Insert(TweenId sequence, InsertAt at, float time, TweenId child) {
    TweenNode* s = FindBuildableSequence(sequence);
    if (s == nullptr || child.index == sequence.index) {
        return;
    }
    TweenNode* c = FindTopLevel(child);
    if (c == nullptr || c->started) {
        return;
    }
    // A nested tween's timing is fixed here: its delay becomes an offset on the sequence's timeline,
    // and an endless one plays a single loop.
    if (c->loops < 0) {
        c->loops = 1;
    }
    const auto length = static_cast<float>(FullDuration(*c));
    const float offset = c->delay;
    c->delay = 0.0f;
    c->delayDone = true;
    c->parent = sequence.index;

    const float start = PlaceOnTimeline(*s, at, time, offset + length);
    s->lastInsertStart = start;
    InsertSorted(s->items, {start + offset, length, child.index, child.generation, {}},
                 at == InsertAt::Prepend);
    s->duration = std::max(s->duration, start + offset + length);
}

void TweenSystem::AddInterval(TweenId sequence, float seconds, bool prepend) {
    TweenNode* s = FindBuildableSequence(sequence);
    if (s == nullptr) {
        return;
    }
    const float length = NonNegative(seconds);
    if (prepend) {
        Shift(*s, length);
    } else {
        s->duration += length;
    }
}

void TweenSystem::InsertCallback(TweenId sequence, InsertAt at, float time, TweenCallback callback) {
    TweenNode* s = FindBuildableSequence(sequence);
    if (s == nullptr) {
        return;
    }
    // A callback takes no time: prepending it moves nothing back.
    const float start = PlaceOnTimeline(*s, at, time, 0.0f);
    InsertSorted(s->items, {start, 0.0f, kNoNode, 0, std::move(callback)}, at == InsertAt::Prepend);
    s->duration = std::max(s->duration, start);
}

} // namespace engine::tween_detail
