#pragma once

#include "core/services/IComponentService.h"
#include "engine/core/Component.h"

namespace vexium {

// A service that lives as a component in the boot scene. Its auto-inject flag (true when the
// component is created) tells the installer whether to register it in the services container
// once it has been initialised; a service with the flag off is initialised but never registered.
class ComponentService : public engine::Component, public IComponentService {
public:
    bool AutoInjectService() const { return autoInjectService_; }
    // Scene set-up: the flag a service carries in its scene.
    void SetAutoInjectService(bool autoInject) { autoInjectService_ = autoInject; }

private:
    bool autoInjectService_ = true;
};

} // namespace vexium
