#pragma once

namespace vexium {

// A pooled pickup that can be sent back to its pool before it is collected (at the end of a run).
class IDroppable {
public:
    virtual ~IDroppable() = default;
    // Returns to the pool now.
    virtual void ForceReleaseDroppable() = 0;
};

} // namespace vexium
