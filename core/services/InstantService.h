#pragma once

#include "core/services/ComponentService.h"

namespace vexium {

// A service initialised synchronously by the installer, once, in the installer's list order. A
// service may fetch, while it initialises, every service listed before it and none listed after.
// A service that must not run its set-up twice keeps its own "initialized" flag.
class InstantService : public ComponentService {
public:
    virtual void InitializeService() = 0;
};

} // namespace vexium
