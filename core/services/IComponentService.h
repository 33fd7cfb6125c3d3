#pragma once

namespace vexium {

// Marker of every installed service. It has no operations: the services container only needs to
// know that an object is a service.
class IComponentService {
protected:
    IComponentService() = default;
    ~IComponentService() = default;
};

} // namespace vexium
