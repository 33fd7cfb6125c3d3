#pragma once

#include "engine/tween/TweenHandle.h"

namespace engine {

class Sequence;
class TweenManager;

// Handle of one tween (or, converted from a Sequence, of a sequence). Default-constructed, it names
// nothing and reads as inactive. Cheap to copy and safe to keep after the tween is gone.
class Tween final : public TweenHandle<Tween> {
public:
    Tween() = default;

private:
    friend class Sequence;
    friend class TweenManager;
    explicit Tween(tween_detail::TweenRef ref) : TweenHandle(std::move(ref)) {}
};

} // namespace engine
