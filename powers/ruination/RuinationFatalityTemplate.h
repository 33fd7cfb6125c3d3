#pragma once

#include "engine/core/Prefab.h"
#include "powers/ruination/RuinationFatalityConfigSo.h"

#include <memory>

namespace vexium {

// Ruination's template: its spawn provider, its control and its volleys on one object, with the
// pooled laser whose animation, timed by the config, strikes and ends.
engine::Prefab RuinationFatalityTemplate(std::shared_ptr<const RuinationFatalityConfigSo> config);

} // namespace vexium
