#pragma once

#include "engine/core/Prefab.h"

namespace vexium {

// The templates of the two puddles the puddlers leave: a trigger circle tagged "Puddle" with the
// puddle and its picture.
class PuddleTemplate {
public:
    PuddleTemplate() = delete;

    static engine::Prefab Puddle();
    static engine::Prefab MegaPuddle();
};

} // namespace vexium
