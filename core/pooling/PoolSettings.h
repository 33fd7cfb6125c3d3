#pragma once

#include "core/pooling/PoolTemplate.h"

namespace vexium {

// How many clones of one template are made in advance.
class PoolSettings {
public:
    PoolSettings(PoolTemplateRef original, int amount) : original_(std::move(original)), amount_(amount) {}

    const PoolTemplateRef& Original() const { return original_; }
    int Amount() const { return amount_; }

private:
    PoolTemplateRef original_;
    int amount_ = 0;
};

} // namespace vexium
