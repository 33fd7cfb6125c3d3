#pragma once

#include "core/services/ComponentService.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace vexium {

// A service whose initialisation takes time; the installer awaits each one in list order, after
// every instant service is in place.
class AsynchronousService : public ComponentService {
public:
    virtual engine::Task<void> InitializeService(engine::CancellationToken token) = 0;
};

} // namespace vexium
