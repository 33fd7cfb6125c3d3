#pragma once

#include "core/pooling/PoolTemplate.h"

namespace vexium {

// Implemented by the component on the root of every template given to the pooling service, and so
// by every clone: the template the clone came from, which takes it back.
class IPoolComponent {
public:
    IPoolComponent() = default;
    IPoolComponent(const IPoolComponent&) = delete;
    IPoolComponent& operator=(const IPoolComponent&) = delete;
    virtual ~IPoolComponent() = default;

    virtual const PoolTemplateRef& OriginalTemplate() const = 0;
    virtual void SetOriginalTemplate(PoolTemplateRef original) = 0;
};

} // namespace vexium
