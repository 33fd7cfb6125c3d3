#pragma once

#include "engine/core/Component.h"

namespace vexium {

// One synergy tier's text on a card of the older card shop; it carries no behaviour.
class SynergyLevelDescriptionCell : public engine::Component {};

} // namespace vexium
