#pragma once

#include "powers/effects/PooledSignalLine.h"

namespace vexium {

// The pooled signal of a BrainDerailleur spread: a line from the struck enemy to one it spreads to.
class BrainDerailleurSignalAnimation : public PooledSignalLine {};

} // namespace vexium
