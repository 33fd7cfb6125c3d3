#pragma once

#include "powers/effects/PooledSignalLine.h"

namespace vexium {

// The pooled electric signal from the hero to one enemy a taser proc is about to stun.
class ReloadTaserSignalAnimation : public PooledSignalLine {};

} // namespace vexium
