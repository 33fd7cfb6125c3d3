#pragma once

#include "engine/core/Prefab.h"

#include <memory>
#include <string>
#include <utility>

namespace vexium {

// A template that the pooling service keeps clones of. Shared as std::shared_ptr<const PoolTemplate>
// and compared by identity, as a stored template asset is: two templates built alike are two pools.
class PoolTemplate {
public:
    explicit PoolTemplate(engine::Prefab prefab) : prefab_(std::move(prefab)) {}
    PoolTemplate(const PoolTemplate&) = delete;
    PoolTemplate& operator=(const PoolTemplate&) = delete;

    const engine::Prefab& Prefab() const { return prefab_; }
    // The template object's name, which its pool's object takes.
    const std::string& Name() const { return prefab_.Name(); }

private:
    engine::Prefab prefab_;
};

using PoolTemplateRef = std::shared_ptr<const PoolTemplate>;

} // namespace vexium
