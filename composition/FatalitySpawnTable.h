#pragma once

#include "engine/persist/Resources.h"
#include "powers/model/FatalitiesSpawnContainerSo.h"

#include <memory>

namespace vexium {

// The fatalities' spawn table: a template for every fatality that is built, each tuned by its data
// file. A fatality without an entry never joins a run.
std::shared_ptr<const FatalitiesSpawnContainerSo>
BuildFatalitySpawnContainer(const engine::Resources& assets);

} // namespace vexium
