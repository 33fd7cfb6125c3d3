#pragma once

#include "engine/core/Prefab.h"
#include "powers/resistance/ResistanceFatalityConfigSo.h"

#include <memory>

namespace vexium {

// Resistance's template: its spawn provider, its control and its zone spawner on one object, with
// the zone: a ring on the ground with a trigger and an animator that knows "Exit".
engine::Prefab ResistanceFatalityTemplate(std::shared_ptr<const ResistanceFatalityConfigSo> config);

} // namespace vexium
