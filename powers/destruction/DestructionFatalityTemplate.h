#pragma once

#include "engine/core/Prefab.h"
#include "powers/destruction/DestructionFatalityConfigSo.h"

#include <memory>

namespace vexium {

// Destruction's template: its spawn provider and its control on one object; the clone it creates
// is built from the template below.
engine::Prefab DestructionFatalityTemplate(std::shared_ptr<const DestructionFatalityConfigSo> config);

// The clone: a figure with a body that walks, the shooter its weapon hangs on and the range
// objects the weapon takes.
engine::Prefab DestructionPlayerCloneTemplate();

} // namespace vexium
