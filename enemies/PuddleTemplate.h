#pragma once

#include "enemies/shared/Puddle.h"
#include "engine/core/Prefab.h"

#include <memory>

namespace vexium {

// The templates of the two puddles the puddlers leave: a trigger circle tagged "Puddle" with the
// puddle, and under it the art (picture and animator) that appears, idles and dies away.
class PuddleTemplate {
public:
    PuddleTemplate() = delete;

    static engine::Prefab Puddle(std::shared_ptr<const PuddleStatsSO> stats);
    static engine::Prefab MegaPuddle(std::shared_ptr<const PuddleStatsSO> stats);
};

} // namespace vexium
