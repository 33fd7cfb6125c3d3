#pragma once

#include "engine/core/Component.h"

namespace vexium {

// One synergy dependence shown on a card of the older card shop; it carries no behaviour.
class CardSynergyDependenceCell : public engine::Component {};

} // namespace vexium
