#pragma once

#include "engine/core/Prefab.h"
#include "powers/supremacy/SupremacyFatalityConfigSo.h"

#include <memory>

namespace vexium {

// Supremacy's template: its spawn provider, its control and its strikes on one object, with the
// pooled bolt the strikes show.
engine::Prefab SupremacyFatalityTemplate(std::shared_ptr<const SupremacyFatalityConfigSo> config);

} // namespace vexium
