#pragma once

#include "engine/core/Prefab.h"

namespace vexium {

// The impact shown where a hero shot hits: a small burst and its animation.
engine::Prefab HitImpactTemplate();

} // namespace vexium
