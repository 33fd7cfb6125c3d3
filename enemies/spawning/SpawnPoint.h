#pragma once

#include "engine/core/Component.h"

namespace vexium {

// Marks a place of a location where enemies, wave hearts and chests may appear; its object's
// position is the candidate position.
class SpawnPoint : public engine::Component {};

} // namespace vexium
