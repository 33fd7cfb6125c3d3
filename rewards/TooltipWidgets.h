#pragma once

#include "data/augments/AugmentType.h"
#include "engine/math/Vector.h"
#include "powers/model/FatalityCardsConfigSo.h"

#include <memory>

namespace engine {
class Transform;
class World;
} // namespace engine

namespace vexium {

class AugmentOrFatalityTooltip;
class AugmentTooltipCaller;
class FatalityTooltipCaller;

// The pieces of the pause panel's list of gains, in interface units: the shared tooltip (hidden
// until an entry is pressed), and augment and fatality entries whose three tooltip places stand
// above them (centred, to the left, to the right).
AugmentOrFatalityTooltip& BuildAugmentOrFatalityTooltip(engine::World& world, engine::Transform& parent);
AugmentTooltipCaller& BuildAugmentEntry(engine::World& world, engine::Transform& parent, AugmentType augment,
                                        engine::Vector2 anchoredPosition);
FatalityTooltipCaller& BuildFatalityEntry(engine::World& world, engine::Transform& parent,
                                          std::shared_ptr<const FatalityCardsConfigSo> fatality,
                                          engine::Vector2 anchoredPosition);

} // namespace vexium
